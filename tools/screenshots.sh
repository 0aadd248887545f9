#!/usr/bin/env bash
# Takes the manual's screenshots under Wine, every menu and dialog of Velmado at 96 DPI
# (docs/manual/images) and at 144 DPI (docs/manual/images/144dpi), on a desktop a user recognises:
# Wine's virtual desktop with its taskbar, Wine's own programs and probe windows standing for
# ordinary programs installed under C:\Program Files. Every program runs from inside the prefix,
# whose drive Z: (the build machine's file system) is taken away, and before each capture the
# windows on the screen, their programs' paths and Velmado's data files are checked for a path of
# the build machine: the run fails on one. It fails too when a dialog does not grow with the DPI.
#
#   tools/screenshots.sh          both resolutions, each in a Wine session of its own
#   tools/screenshots.sh DPI      inside a session (tools/wine-session.sh): one resolution
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [[ $# -eq 0 ]]; then
  # The prefix belongs to an ordinary user name, which the data folder's path shows.
  export USER=yamada LOGNAME=yamada
  # The help file for the picture of the program's folder; its check wants these pictures first.
  "$root/tools/manual.py" build "$root/build/manual" >/dev/null 2>&1 || true
  for dpi in 96 144; do
    "$root/tools/wine-session.sh" --wine-dir "$root/build/wine-shots" "$0" "$dpi"
  done
  # Every dialog must have grown with the DPI, not merely kept its 96-DPI layout.
  status=0
  while read -r name width height; do
    read -r _ big_width big_height < <(grep "^$name " "$root/build/screenshots-144.txt")
    if ((big_width * 10 < width * 13 || big_height * 10 < height * 13)); then
      echo "screenshots: $name is ${width}x$height at 96 DPI but ${big_width}x$big_height at 144 DPI" >&2
      status=1
    fi
  done < <(grep ' dialog$' "$root/build/screenshots-96.txt" | cut -d' ' -f1-3)
  exit $status
fi

dpi=$1
scale() { echo $(($1 * dpi / 96)); }
out=$root/docs/manual/images
[[ $dpi == 96 ]] || out=$out/144dpi
mkdir -p "$out"
sizes=$root/build/screenshots-$dpi.txt
: >"$sizes"
screen_width=1920 screen_height=1080
drive=$WINEPREFIX/drive_c
home=$drive/users/$USER
tools='C:\windows\temp\screenshots'
velmado='C:\Program Files\Velmado\Velmado.exe'
data=$home/AppData/Roaming/Tovarel/Velmado

fail() { echo "screenshots: $*" >&2; exit 1; }
run() { (cd "$home" && exec "$WINELOADER" "$@" </dev/null >/dev/null 2>&1) & }
shots() { (cd "$home" && "$WINELOADER" "$tools\\shots.exe" "$@"); }
keys() { (cd "$home" && "$WINELOADER" "$tools\\sendkeys.exe" "$@"); }

restart_wine() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  "$WINESERVER" -p
  (cd "$home" && "$WINELOADER" wineboot </dev/null >/dev/null 2>&1)
}

# --- The prefix: a virtual desktop of the screen's size at the DPI, the programs inside. ---
reg() { "$WINELOADER" reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1; }
reg 'HKCU\Software\Wine\Explorer' Desktop REG_SZ Default
reg 'HKCU\Software\Wine\Explorer\Desktops' Default REG_SZ "${screen_width}x$screen_height"
reg 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD "$dpi"
reg 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' LogPixels REG_DWORD "$dpi"
reg 'HKCU\Control Panel\Colors' Background REG_SZ '58 110 165'

programs="$drive/Program Files"
mkdir -p "$programs/Velmado" "$drive/windows/temp/screenshots"
cp "$root"/build/x64/bin/{Velmado,Velmado_Admin}.exe "$programs/Velmado/"
[[ -f $root/build/manual/Velmado.chm ]] && cp "$root/build/manual/Velmado.chm" "$programs/Velmado/"
cp "$root"/build/x64/bin/{shots,sendkeys}.exe "$drive/windows/temp/screenshots/"

# Programs a user might have, played by the probe: key|folder and file under Program Files|class.
fake_programs=(
  "photo|Hoshizora Soft\\Photo Album\\PhotoAlbum.exe|PhotoAlbumFrame"
  "mail|Kumo Systems\\Kumo Mail\\KumoMail.exe|KumoMailMain"
  "budget|Sakura Works\\Kakeibo\\Kakeibo.exe|KakeiboWindow"
  "download|Nagi Software\\Nagi Downloader\\NagiDL.exe|NagiDLProgress"
)
declare -A program_path program_class
for entry in "${fake_programs[@]}"; do
  IFS='|' read -r key path class <<<"$entry"
  program_path[$key]="C:\\Program Files\\$path"
  program_class[$key]=$class
  unix="$programs/${path//\\//}"
  mkdir -p "$(dirname "$unix")"
  cp "$root/build/x64/bin/probe.exe" "$unix"
done

# Documents for Wine's editors, in the system code page as a Japanese Notepad saves them.
mkdir -p "$home/Documents"
printf '牛乳\r\n卵\r\nパン\r\nりんご 3個\r\n' | iconv -f utf-8 -t cp932 >"$home/Documents/買い物メモ.txt"
printf '12月の打ち合わせ\r\n\r\n・年末の予定を確認する\r\n・資料は金曜日までに送る\r\n' |
  iconv -f utf-8 -t cp932 >"$home/Documents/打ち合わせ.txt"

rm -f "$WINEPREFIX/dosdevices/z:"
restart_wine
[[ $(shots dpi | tr -d '\r') == "$dpi" ]] || fail "the prefix does not run at $dpi DPI"

# --- Taking pictures ---
forbidden=('Z:\' '\\?\unix' "$root" /work/ /tmp/ /root/ /home/)
capture() { # name kind left top width height
  local name=$1 kind=$2
  shots check "${forbidden[@]}" || fail "$name would show a path of the build machine"
  import -window root -crop "${5}x${6}+${3}+${4}" +repage "$out/$name.png"
  echo "$name $5 $6 $kind" >>"$sizes"
  echo "screenshots: $out/$name.png"
}
shoot_window() { # name title
  local rect
  rect=$(shots rect "$2") || fail "$1: no window titled $2"
  # shellcheck disable=SC2086
  capture "$1" dialog $rect
}
# The open menus with the notification area below them, out to the screen's corner.
shoot_tray_menus() { # name count
  local left top width height
  read -r left top width height < <(shots menus "$2") || fail "$1: fewer than $2 menus open"
  left=$((left - $(scale 12))) top=$((top - $(scale 12)))
  capture "$1" menu "$left" "$top" $((screen_width - left)) $((screen_height - top))
}
shoot_menus() { # name count
  local left top width height pad
  read -r left top width height < <(shots menus "$2") || fail "$1: fewer than $2 menus open"
  pad=$(scale 12)
  capture "$1" menu $((left - pad)) $((top - pad)) $((width + 2 * pad)) $((height + 2 * pad))
}

# --- The desktop ---
notepad_title='買い物メモ.txt - メモ帳'
start_desktop() {
  run 'C:\windows\system32\notepad.exe' 'C:\users\'"$USER"'\Documents\買い物メモ.txt'
  run 'C:\windows\regedit.exe'
  run 'C:\Program Files\Windows NT\Accessories\wordpad.exe' 'C:\users\'"$USER"'\Documents\打ち合わせ.txt'
  probe photo '旅行 2026 - フォトアルバム' 60 40 760 520
  probe mail '受信トレイ - くもメール' 700 120 820 560
  probe budget '家計簿 2026年12月 - かけいぼ' 260 300 700 460
  shots rect "$notepad_title" >/dev/null || fail "Notepad did not open"
}
probe() { # key caption left top width height
  run "${program_path[$1]}" --class "${program_class[$1]}" --caption "$2" \
    --rect "$(scale "$3"),$(scale "$4"),$(scale "$5"),$(scale "$6")"
  shots rect "$2" >/dev/null || fail "$2 did not open"
}
