#!/usr/bin/env bash
# Takes the README's screenshots inside a Wine session (run through `make screenshots`, which
# provides the session): each shot starts the program, waits for the window, and captures it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v import >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq imagemagick >/dev/null
out=$root/docs
mkdir -p "$out"
bin=$root/build/x64/bin

# shot NAME WINDOW-TITLE PROGRAM ARGS...: captures the first window with that title.
shot() {
  local name=$1 title=$2
  shift 2
  "$root/tools/wine-exec" "$@" &
  local pid=$!
  local id=""
  for _ in $(seq 50); do
    id=$(xdotool search --name "^${title}\$" 2>/dev/null | head -1 || true)
    [[ -n $id ]] && break
    sleep 0.2
  done
  if [[ -z $id ]]; then
    echo "screenshots: no window titled $title" >&2
  else
    sleep 0.5
    import -window "$id" "$out/$name.png"
    echo "screenshots: docs/$name.png"
  fi
  kill "$pid" 2>/dev/null || true
  restart_wine
}

# A right click on Velmado's icon, the first one in Wine's stand-alone tray window (plain X),
# which opens the tray menu; fails without a tray window.
right_click_tray() {
  local tray
  tray=$(xdotool search --name "Wine System Tray" 2>/dev/null | head -1 || true)
  if [[ -z $tray ]]; then
    echo "screenshots: no Wine tray window" >&2
    return 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$tray")"
  xdotool mousemove $((X + 13)) $((Y + HEIGHT - 12)) click 3
  sleep 1.5
}

# The id of the visible window titled exactly TITLE, waiting up to 10 s; empty when none came.
visible_window() {
  local id=""
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [[ -n $id ]] && break
    sleep 0.2
  done
  echo "$id"
}

# Ends the session's programs and starts its services again for the next shot.
restart_wine() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINELOADER" wineboot </dev/null >/dev/null 2>&1 || true
}

shot invalid-option "Velmado" "$bin/Velmado.exe" /q

# The tray menu: Velmado's icon is the first one in Wine's stand-alone tray window (plain X).
"$root/tools/wine-exec" "$bin/Velmado.exe" &
velmado=$!
sleep 4
if right_click_tray; then
  import -window root -crop 320x450+0+0 "$out/tray-menu.png"
  echo "screenshots: docs/tray-menu.png"
fi
kill "$velmado" 2>/dev/null || true
restart_wine

# The rule editor's three pages, opened from the tray menu as a user would, over a rule file with
# a few rules and a few windows on the desktop.
appdata=$("$WINELOADER" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
data=$("$WINELOADER" winepath -u "$appdata\\Tovarel\\Velmado" 2>/dev/null)
mkdir -p "$data"
python3 - "$data/Window.ibk" <<'PY'
import sys
rules = [
    (r"C:\windows\system32\notepad.exe", "無題 - メモ帳", "全部", "Notepad", "通常", "40", "40", "640", "480", "位置大きさ"),
    (r"C:\windows\system32\notepad.exe", "", "", "Notepad", "優先度：低", "", "", "", "", ""),
    (r"C:\windows\regedit.exe", "レジストリ エディター", "全部", "RegEdit_RegEdit", "最大化", "0", "0", "1024", "700", ""),
    (r"C:\Program Files\Editor\editor.exe", "- エディタ", "一部", "", "通常", "(右下基準)1900", "(右下基準)1040", "900", "700", "位置"),
    (r"C:\Tools\Player\player.exe", "", "", "PlayerMain", "半透明：80%", "", "", "", "", ""),
]
text = "[List]\r\nCount=%d\r\n\r\n" % (len(rules) - 1)
for i, r in enumerate(rules):
    text += "[Window%d]\r\nEnabled=%d\r\n" % (i, 0 if i == 4 else 1)
    fields = list(r) + [""] * (16 - len(r))
    text += "".join("%d=%s\r\n" % (k, v) for k, v in enumerate(fields)) + "\r\n"
open(sys.argv[1], "wb").write(b"\xff\xfe" + text.encode("utf-16-le"))
PY
"$root/tools/wine-exec" notepad &
"$root/tools/wine-exec" "$bin/probe.exe" --caption "ダウンロード - 進行状況" --rect 900,300,420,200 &
"$root/tools/wine-exec" "$bin/Velmado.exe" &
velmado=$!
sleep 5
if right_click_tray; then
  # "位置と大きさの監視設定" > "設定"
  "$root/tools/wine-exec" "$bin/sendkeys.exe" down down down down down right down down return
  editor=$(visible_window "Velmado - 位置と大きさの監視設定")
  if [[ -n $editor ]]; then
    sleep 1
    import -window "$editor" "$out/rule-editor-rules.png"
    "$root/tools/wine-exec" "$bin/sendkeys.exe" alt+y
    sleep 1.5
    import -window "$editor" "$out/rule-editor-windows.png"
    "$root/tools/wine-exec" "$bin/sendkeys.exe" z return # the probe: the only program on Z:
    sleep 1
    import -window "$editor" "$out/rule-editor-register.png"
    echo "screenshots: docs/rule-editor-{rules,windows,register}.png"
  else
    echo "screenshots: the rule editor did not open" >&2
  fi
fi
kill "$velmado" 2>/dev/null || true
restart_wine

# The hidden-window list after "全て隠す", over notepad and two probe windows: the list is opened
# first, as the hidden windows include Wine's tray window.
"$root/tools/wine-exec" notepad &
"$root/tools/wine-exec" "$bin/probe.exe" --caption "ダウンロード - 進行状況" --rect 900,300,420,200 &
"$root/tools/wine-exec" "$bin/probe.exe" --caption "メモ - 下書き" --rect 300,500,420,200 &
"$root/tools/wine-exec" "$bin/Velmado.exe" &
velmado=$!
sleep 5
# "隠したウィンドウ" > "一覧を表示", then "隠したウィンドウ" > "全て隠す"
if right_click_tray; then
  "$root/tools/wine-exec" "$bin/sendkeys.exe" down down down down right return
  sleep 1.5
fi
if right_click_tray; then
  "$root/tools/wine-exec" "$bin/sendkeys.exe" down down down down right down return
  list=$(visible_window "Velmado - 隠したウィンドウの一覧")
  if [[ -n $list ]]; then
    sleep 1
    import -window "$list" "$out/hidden-windows.png"
    echo "screenshots: docs/hidden-windows.png"
  else
    echo "screenshots: the hidden-window list did not open" >&2
  fi
fi
kill "$velmado" 2>/dev/null || true
restart_wine

# The work-area dialog's three pages, opened from the tray menu, with a window that the watch has
# brought back from half off the left edge.
"$root/tools/wine-exec" "$bin/probe.exe" --caption "はみ出した窓" --rect -200,300,420,200 &
"$root/tools/wine-exec" "$bin/Velmado.exe" &
velmado=$!
sleep 5
if right_click_tray; then
  # "作業領域の監視設定" > "設定"
  "$root/tools/wine-exec" "$bin/sendkeys.exe" down down down down down down right down down return
  dialog=$(visible_window "Velmado - 作業領域の監視設定")
  if [[ -n $dialog ]]; then
    sleep 1
    import -window "$dialog" "$out/work-area-windows.png"
    "$root/tools/wine-exec" "$bin/sendkeys.exe" alt+w
    sleep 1
    import -window "$dialog" "$out/work-area-monitors.png"
    "$root/tools/wine-exec" "$bin/sendkeys.exe" alt+s
    sleep 1
    import -window "$dialog" "$out/work-area-snap.png"
    echo "screenshots: docs/work-area-{windows,monitors,snap}.png"
  else
    echo "screenshots: the work-area dialog did not open" >&2
  fi
fi
kill "$velmado" 2>/dev/null || true
restart_wine

# The direct editor, opened from the tray menu, with the probe's row chosen and a new width typed
# while the proportion is kept.
"$root/tools/wine-exec" notepad &
"$root/tools/wine-exec" "$bin/probe.exe" --caption "ダウンロード - 進行状況" --rect 900,300,420,200 &
"$root/tools/wine-exec" "$bin/Velmado.exe" &
velmado=$!
sleep 5
if right_click_tray; then
  "$root/tools/wine-exec" "$bin/sendkeys.exe" down down down return # "直接操作"
  editor=$(visible_window "Velmado - 直接操作")
  if [[ -n $editor ]]; then
    sleep 1
    "$root/tools/wine-exec" "$bin/sendkeys.exe" z alt+a alt+r 6 3 0 # the probe: the only program on Z:
    sleep 1
    import -window "$editor" "$out/direct-editor.png"
    echo "screenshots: docs/direct-editor.png"
  else
    echo "screenshots: the direct editor did not open" >&2
  fi
fi
kill "$velmado" 2>/dev/null || true
restart_wine

# The automatic-profile dialog, opened from the tray menu: "プロファイル" > "自動プロファイル設定".
"$root/tools/wine-exec" "$bin/Velmado.exe" &
velmado=$!
sleep 5
if right_click_tray; then
  "$root/tools/wine-exec" "$bin/sendkeys.exe" down down down down down down down right down down return
  dialog=$(visible_window "Velmado - 自動プロファイル設定")
  if [[ -n $dialog ]]; then
    sleep 1
    import -window "$dialog" "$out/auto-profile.png"
    echo "screenshots: docs/auto-profile.png"
  else
    echo "screenshots: the automatic-profile dialog did not open" >&2
  fi
fi
kill "$velmado" 2>/dev/null || true
restart_wine
