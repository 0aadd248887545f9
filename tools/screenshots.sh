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
  # Wine draws the title bars' buttons with its Marlett font, which Debian ships apart; only the
  # screenshots' prefix gets it, so that the tests keep the fonts they always had.
  fonts=$root/build/fonts-wine
  if [[ ! -f $fonts/usr/share/wine/fonts/marlett.ttf ]]; then
    mkdir -p "$fonts"
    (cd "$fonts" && apt-get download fonts-wine >/dev/null 2>&1 && dpkg-deb -x fonts-wine_*.deb .) ||
      { echo "screenshots: could not fetch fonts-wine" >&2; exit 1; }
  fi
  export VELMADO_MARLETT=$fonts/usr/share/wine/fonts/marlett.ttf
  for dpi in 96 144; do
    "$root/tools/wine-session.sh" --wine-dir "$root/build/wine-shots" "$0" "$dpi"
  done
  # Every dialog must have grown with the DPI, not merely kept its 96-DPI layout.
  status=0
  while read -r name width height; do
    read -r _ big_width big_height _ < <(grep "^$name " "$root/build/screenshots-144.txt")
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

fail() {
  import -window root "$root/build/screenshots-failure.png" 2>/dev/null || true
  echo "screenshots: $* (the screen: build/screenshots-failure.png)" >&2
  exit 1
}
run() { (cd "$home" && exec "$WINELOADER" "$@" </dev/null >/dev/null 2>&1) & }
shots() { (cd "$home" && "$WINELOADER" "$tools\\shots.exe" "$@"); }
keys() { (cd "$home" && "$WINELOADER" "$tools\\sendkeys.exe" "$@"); }

restart_wine() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  "$WINESERVER" -p
  (cd "$home" && "$WINELOADER" wineboot </dev/null >/dev/null 2>&1)
}

# --- The prefix: a virtual desktop with a taskbar ("shell") of the screen's size at the DPI, the
# programs inside. ---
reg() { "$WINELOADER" reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1; }
reg 'HKCU\Software\Wine\Explorer' Desktop REG_SZ shell
reg 'HKCU\Software\Wine\Explorer\Desktops' shell REG_SZ "${screen_width}x$screen_height"
reg 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD "$dpi"
reg 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' LogPixels REG_DWORD "$dpi"
reg 'HKCU\Control Panel\Colors' Background REG_SZ '58 110 165'

programs="$drive/Program Files"
mkdir -p "$programs/Velmado" "$drive/windows/temp/screenshots"
cp "$root"/build/x64/bin/{Velmado,Velmado_Admin}.exe "$programs/Velmado/"
[[ -f $root/build/manual/Velmado.chm ]] && cp "$root/build/manual/Velmado.chm" "$programs/Velmado/"
cp "$root"/build/x64/bin/{shots,sendkeys}.exe "$drive/windows/temp/screenshots/"
cp "$VELMADO_MARLETT" "$drive/windows/Fonts/"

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
documents='C:\users\'"$USER"'\Documents'
start_desktop() {
  run 'C:\windows\regedit.exe'
  place 'レジストリ エディター' 40 30 760 480
  run 'C:\Program Files\Windows NT\Accessories\wordpad.exe' "$documents\打ち合わせ.txt"
  place '打ち合わせ.txt - Wine Wordpad' 480 70 700 460
  probe photo '旅行 2026 - フォトアルバム' 120 150 640 420
  probe mail '受信トレイ - くもメール' 560 230 700 440
  probe budget '家計簿 2026年12月 - かけいぼ' 260 300 620 400
  run 'C:\windows\system32\notepad.exe' "$documents\買い物メモ.txt"
  place "$notepad_title" 80 380 520 320
}
# Puts a window, once it is there, at a place given for 96 DPI.
place() { # title left top width height
  shots move "$1" "$(scale "$2")" "$(scale "$3")" "$(scale "$4")" "$(scale "$5")" ||
    fail "$1 did not open"
}
probe() { # key caption left top width height
  run "${program_path[$1]}" --class "${program_class[$1]}" --caption "$2" \
    --rect "$(scale "$3"),$(scale "$4"),$(scale "$5"),$(scale "$6")"
  shots rect "$2" >/dev/null || fail "$2 did not open"
}

# --- Velmado ---
# Config.ini and the rule file a user might have after a while; written before Velmado starts.
write_settings() { # extra Config.ini lines...
  mkdir -p "$data"
  python3 - "$data" "$USER" "$@" <<'PY'
import pathlib, sys
data, user, extra = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3:]
def utf16(path, text):
    path.write_bytes(b"\xff\xfe" + text.replace("\n", "\r\n").encode("utf-16-le"))
config = "[HotKey]\nMenu=Ctrl+Alt+M\nRightMenu=Ctrl+Alt+R\nHide=Ctrl+Alt+H\nHideWindow=Ctrl+Alt+L\n" \
         "WindowList=Ctrl+Alt+W\nDirect=Ctrl+Alt+D\nDualWindow=Ctrl+Alt+U\nDualDeskTop=Ctrl+Alt+S\n\n"
section = None
for line in extra:
    config += line + "\n"
utf16(data / "Config.ini", config)
rules = [
    (r"C:\windows\system32\notepad.exe", "買い物メモ.txt - メモ帳", "一部", "Notepad", "通常", "80", "60", "640", "480", "位置大きさ"),
    (r"C:\windows\regedit.exe", "レジストリ エディタ", "全部", "RegEdit_RegEdit", "最大化", "0", "0", "1024", "700", ""),
    (r"C:\Program Files\Kumo Systems\Kumo Mail\KumoMail.exe", "- くもメール", "一部", "KumoMailMain", "通常", "(右下基準)1900", "(右下基準)1040", "900", "700", "位置"),
    (r"C:\Program Files\Hoshizora Soft\Photo Album\PhotoAlbum.exe", "", "", "PhotoAlbumFrame", "半透明：80%", "", "", "", "", ""),
    (r"C:\Program Files\Nagi Software\Nagi Downloader\NagiDL.exe", "", "", "NagiDLProgress", "優先度：低", "", "", "", "", ""),
]
text = "[List]\nCount=%d\n\n" % (len(rules) - 1)
for i, rule in enumerate(rules):
    text += "[Window%d]\nEnabled=%d\n" % (i, 0 if i == 3 else 1)
    fields = list(rule) + [""] * (16 - len(rule))
    text += "".join("%d=%s\n" % (k, v) for k, v in enumerate(fields)) + "\n"
utf16(data / "Window.ibk", text)
PY
}

start_velmado() {
  run "$velmado" "$@"
  shots running || fail "Velmado did not start"
}

# Clicks Velmado's icon, the first at the right end of the taskbar, until a menu opens; the
# pointer then leaves the icon, so that no tooltip covers the menu.
click_icon() { # button
  local left top width height
  read -r left top width height < <(shots taskbar) || fail "no taskbar"
  for _ in 1 2 3 4 5; do
    xdotool mousemove $((left + width - height / 2)) $((top + height / 2)) click "$1"
    # A click may only settle a menu left open before; the next one opens it ("shots menus"
    # waits a few seconds for it).
    if shots menus >/dev/null 2>&1; then
      xdotool mousemove $((left + width - $(scale 400))) $((top - $(scale 5)))
      return 0
    fi
  done
  fail "no menu opened from Velmado's icon"
}
close_menus() {
  for _ in 1 2 3; do
    keys escape escape escape
    shots closed 2>/dev/null && return 0
  done
  # A click beside the menus closes them too (an empty spot of the desktop at the top right).
  xdotool mousemove $((screen_width - 20)) 20 click 1
  shots closed || fail "the menus did not close"
}

# Opens the tray menu, goes down to its item `index` (counting the visible items from 1) and
# presses the keys after it.
tray_menu() { # index keys...
  local index=$1
  shift
  click_icon 3
  local downs=()
  for _ in $(seq "$index"); do downs+=(down); done
  keys "${downs[@]}" "$@"
}
# The same until `count` menus are open, or the window titled `title`: a key lost while the
# machine is busy costs another try.
tray_open() { # menus|rect count|title index keys...
  local what=$1 target=$2
  shift 2
  for _ in 1 2 3; do
    tray_menu "$@"
    shots "$what" "$target" >/dev/null 2>&1 && return 0
    close_menus
  done
  fail "the tray menu's item $1 did not open $target"
}
tray_menus() { tray_open menus "$@"; }  # count index keys...
tray_dialog() { tray_open rect "$@"; } # title index keys...

# --- The shots ---
shoot_tray() {
  write_settings '[MouseHook]' 'Enabled=1' 'Mouse=1'
  start_desktop
  start_velmado
  click_icon 3
  shoot_tray_menus tray-menu 1
  close_menus
  local submenu
  for submenu in 4:tray-hidden 5:tray-rules 6:tray-workarea 7:tray-profile 9:tray-scroll \
    11:tray-taskbar 12:tray-layouts 13:tray-icons 14:tray-screensaver 15:tray-options \
    16:tray-display; do
    tray_menus 2 "${submenu%%:*}" right
    shoot_tray_menus "${submenu#*:}" 2
    close_menus
  done
  tray_menus 3 15 right down down right # "オプション" > "モニタの変更時"
  shoot_tray_menus tray-display-change 3
  close_menus

  tray_dialog 'Velmado - バージョン情報' 17 return
  shoot_window about 'Velmado - バージョン情報'
  keys escape

  restart_wine
}

shoot_rule_editor() {
  write_settings
  start_desktop
  probe download 'ダウンロード - 進行状況' 1100 620 420 200
  start_velmado
  local title='Velmado - 位置と大きさの監視設定'
  tray_dialog "$title" 5 right down down return # "位置と大きさの監視設定" > "設定"
  shoot_window rule-editor-rules "$title"
  keys alt+y
  shoot_window rule-editor-windows "$title"
  keys home down down down down alt+t # the photo album, whose rule is switched off
  shoot_window rule-explanation 'Velmado - ルールの適用理由'
  keys return alt+y # closed, the focus is back on the button: the list takes it again
  keys home down down down return
  shoot_window rule-editor-register "$title"
  restart_wine
}

shoot_work_area() {
  write_settings
  start_desktop
  probe download 'ダウンロード - 進行状況' -200 620 420 200 # half off the left edge: the watch moves it
  start_velmado
  local title='Velmado - 作業領域の監視設定'
  tray_dialog "$title" 6 right down down return # "作業領域の監視設定" > "設定"
  shoot_window work-area-windows "$title"
  keys alt+w
  shoot_window work-area-monitors "$title"
  keys alt+s
  shoot_window work-area-snap "$title"
  restart_wine
}

shoot_hotkeys() {
  write_settings '[MouseHook]' 'Enabled=1' 'Mouse=1'
  start_desktop
  start_velmado
  local title='Velmado - ホットキーとマウス設定' page
  tray_dialog "$title" 8 return # "ホットキーとマウス設定"
  for page in hotkeys hotkeys-hook hotkeys-mouse hotkeys-scroll hotkeys-xmouse; do
    shoot_window "$page" "$title"
    keys ctrl+tab
  done
  restart_wine
}

shoot_hidden() {
  write_settings '[DualDeskTop]' 'Enable=1'
  start_desktop
  start_velmado
  tray_menu 4 right down return # "隠したウィンドウ" > "全て隠す"
  tray_dialog 'Velmado - 隠したウィンドウの一覧' 4 right return # "隠したウィンドウ" > "一覧を表示"
  shoot_window hidden-windows 'Velmado - 隠したウィンドウの一覧'
  keys alt+x
  xdotool key ctrl+alt+u # the dual desktop manager
  shoot_window dual-desktop 'Velmado - デュアルデスクトップマネージャー*'
  restart_wine
}

shoot_direct() {
  write_settings
  start_desktop
  start_velmado
  local title='Velmado - 直接操作'
  tray_dialog "$title" 3 return # "直接操作"
  # The window menu of the chosen window (the menu key on its row), and its placements.
  keys home down apps
  shoot_menus window-menu 1
  keys b
  shoot_menus window-menu-placement 2
  close_menus
  keys alt+a alt+r 6 3 0
  shoot_window direct-editor "$title"
  restart_wine
}

shoot_profiles() {
  write_settings '[TrayLClick]' 'WindowList=1'
  start_desktop
  start_velmado
  click_icon 1 # the window list, as "トレイアイコンを左クリックでウィンドウリスト" has it
  shoot_tray_menus window-list 1
  close_menus
  tray_dialog 'Velmado - 自動プロファイル設定' 7 right down down return # "プロファイル" > "自動プロファイル設定"
  shoot_window auto-profile 'Velmado - 自動プロファイル設定'
  restart_wine
}

shoot_programs() {
  run 'C:\windows\system32\winefile.exe' 'C:\Program Files\Velmado\'
  place 'Wine ファイル マネージャー - *' 40 40 760 360
  shoot_window install-folder 'Wine ファイル マネージャー - *'
  run "$velmado" /x
  shoot_window invalid-option Velmado
  restart_wine
}

shoot_direct
shoot_tray
shoot_rule_editor
shoot_work_area
shoot_hotkeys
shoot_hidden
shoot_profiles
shoot_programs
