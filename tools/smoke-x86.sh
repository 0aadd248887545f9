#!/usr/bin/env bash
# Opt-in smoke run of the 32-bit program (`make smoke-x86`, which makes dist/ first): the 32-bit
# dist/x86/Velmado.exe "/Q" with a rule file must move one 32-bit probe window to the rule's
# rectangle and end.
#
# No 32-bit code runs natively on these machines, so Debian's 32-bit Wine runs under qemu-user
# emulation beside the system's 64-bit Wine, as 32-bit programs run on 64-bit Windows. All of it
# happens in a private user, mount and process namespace: the i386 files are laid over /usr, the
# i386 binfmt entry lives in the namespace's own binfmt_misc, and none of it is visible to the Wine
# the tests use or outlives the run. qemu, the i386 files and the prefix are cached in
# build/x86-smoke; the first run fetches the packages and creates the prefix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
smoke=$root/build/x86-smoke
layer=$smoke/layer
qemu=$smoke/qemu-i386
velmado=$root/dist/x86/Velmado.exe
probe=$root/build/x86/bin/probe.exe

caption="Velmado x86 smoke"
before=(10 10 200 150) # the probe's own rectangle: left top width height
after=(300 200 420 300) # the rule's

apt_source() { # apt_source archive suites
  printf 'Types: deb\nURIs: http://deb.debian.org/%s\nSuites: %s\nComponents: main\n' "$1" "$2"
  printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n'
}

# A fresh private apt state for Debian's packages of one architecture: the system's own stays as
# it is.
private_apt() { # private_apt dir arch sources-text
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir/lists/partial" "$dir/archives/partial" "$dir/etc/apt.conf.d" \
           "$dir/etc/preferences.d" "$dir/etc/sources.list.d"
  : >"$dir/status"
  printf '%s' "$3" >"$dir/etc/sources.list.d/debian.sources"
  cat >"$dir/apt.conf" <<EOF
APT::Architecture "$2";
APT::Architectures { "$2"; };
APT::Install-Recommends "false";
APT::Sandbox::User "root";
Dir::State "$dir";
Dir::State::status "$dir/status";
Dir::Cache "$dir";
Dir::Etc "$dir/etc";
EOF
  APT_CONFIG=$dir/apt.conf apt-get update -qq
}

# qemu-user, unpacked only: installing it would register binfmt entries for the whole machine.
# Debian 13's: the qemu 7.2 of Debian 12 does not honour the address-space reservations Wine makes
# when a process starts, which costs about a minute of failing mmap calls per 32-bit process.
fetch_qemu() {
  [[ -x $qemu ]] && return
  echo "smoke-x86: fetching qemu-user (once)"
  local apt=$smoke/apt-qemu
  private_apt "$apt" amd64 "$(apt_source debian trixie)"
  (cd "$apt/archives" && APT_CONFIG=$apt/apt.conf apt-get download -qq qemu-user)
  dpkg-deb -x "$apt"/archives/qemu-user_*.deb "$apt/unpacked"
  cp "$apt/unpacked/usr/bin/qemu-i386" "$qemu.part"
  mv "$qemu.part" "$qemu"
  rm -rf "$apt"
}

# The 32-bit half of the system's Wine (the same version: one wineserver serves both halves) with
# the libraries it loads.
fetch_layer() {
  local version suite
  version=$(dpkg-query -W -f='${Version}' wine64)
  [[ -f $layer/.version && $(cat "$layer/.version") == "$version" ]] && return
  echo "smoke-x86: fetching the i386 half of Wine $version (once)"
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  local apt=$smoke/apt-i386
  private_apt "$apt" i386 \
    "$(apt_source debian "$suite $suite-updates"; apt_source debian-security "$suite-security")"
  # winex11 loads the X extensions only when present; the 64-bit side has them all.
  APT_CONFIG=$apt/apt.conf apt-get install -qq -d -y "wine32=$version" "libwine=$version" \
    libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3 libxxf86vm1 \
    >/dev/null

  local unpacked=$smoke/unpacked
  rm -rf "$unpacked" "$layer"
  mkdir -p "$unpacked" "$layer/usr/lib/wine"
  for deb in "$apt"/archives/*.deb; do dpkg-deb -x "$deb" "$unpacked"; done
  # What libwine's install script does: Wine's zlib1.dll is the MinGW one marked as built in.
  local zlib=$unpacked/usr/i686-w64-mingw32/lib/zlib1.dll
  { head -c 64 "$zlib"; printf 'Wine builtin DLL'; head -c 16 /dev/zero; tail -c +97 "$zlib"; } \
    >"$unpacked/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll"
  # The packages predate the merged /usr: fold /lib into it, as the system has it.
  cp -a "$unpacked/lib/." "$unpacked/usr/lib/"
  mv "$unpacked/usr/lib/i386-linux-gnu" "$unpacked/usr/lib/ld-linux.so.2" "$layer/usr/lib/"
  mv "$unpacked/usr/lib/wine/wine" "$layer/usr/lib/wine/"
  rm -rf "$unpacked" "$apt"
  echo "$version" >"$layer/.version"
}

# Inside the namespace: lay the i386 files over /usr, let the 32-bit loader find its libraries
# first, and run 32-bit programs through qemu.
enter_i386() {
  mount -t overlay overlay -o "lowerdir=$layer/usr:/usr" /usr
  printf '/usr/lib/i386-linux-gnu\ninclude /etc/ld.so.conf\n' >"$smoke/ld.so.conf"
  ldconfig -X -f "$smoke/ld.so.conf" -C "$smoke/ld.so.cache"
  mount --bind "$smoke/ld.so.cache" /etc/ld.so.cache
  # Font caches stay here, not in the system's or root's cache folders.
  mkdir -p "$smoke/fontconfig"
  [[ ! -d /var/cache/fontconfig ]] || mount --bind "$smoke/fontconfig" /var/cache/fontconfig
  export XDG_CACHE_HOME=$smoke/cache
  # A user namespace has a binfmt_misc of its own (Linux 6.7 and later).
  mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
  local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  # F: qemu is opened now, so it is found whatever the program's view of the files.
  printf '%s' ":qemu-i386:M::$magic:$mask:$qemu:F" >/proc/sys/fs/binfmt_misc/register
}

windows_path() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }

# Prints "left top width height" of the probe's X window, nothing while it has none. Wine draws
# the frame itself (no window manager, Decorated=N), so this is the window's whole rectangle.
probe_rect() {
  xwininfo -name "$caption" 2>/dev/null | awk -F: '
    /Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2}
    /Width/ {w = $2} /Height/ {h = $2}
    END {if (w != "") printf "%d %d %d %d\n", x, y, w, h}'
}

wait_rect() { # wait_rect seconds left top width height
  local deadline=$((SECONDS + $1)); shift
  while [[ $(probe_rect) != "$*" ]]; do
    ((SECONDS < deadline)) || return 1
    sleep 1
  done
}

# Inside the Wine session: the probe, the rule file and the one-shot run.
smoke_run() {
  local rules t0=$SECONDS
  rules=$(dirname "$WINEPREFIX")/smoke.ibk
  # UTF-16LE with its byte-order mark, as the program writes rule files.
  {
    printf '\xff\xfe'
    {
      printf '[List]\r\nCount=0\r\n\r\n[Window0]\r\nEnabled=1\r\n'
      printf '0=%s\r\n1=%s\r\n2=全部\r\n3=\r\n' "$(windows_path "$probe")" "$caption"
      printf '4=通常\r\n5=%s\r\n6=%s\r\n7=%s\r\n8=%s\r\n9=\r\n10=\r\n11=\r\n' "${after[@]}"
    } | iconv -f UTF-8 -t UTF-16LE
  } >"$rules"

  "$root/tools/wine-exec" "$(windows_path "$probe")" --caption "$caption" \
    --rect "$(IFS=,; echo "${before[*]}")" &
  if ! wait_rect 300 "${before[@]}"; then
    echo "smoke-x86: the probe window did not appear at ${before[*]} (seen: $(probe_rect))" >&2
    return 1
  fi
  echo "smoke-x86: probe window up after $((SECONDS - t0)) s"

  t0=$SECONDS
  local status=0
  timeout 300 "$root/tools/wine-exec" "$(windows_path "$velmado")" /Q "$(windows_path "$rules")" \
    || status=$?
  if ((status != 0)); then
    echo "smoke-x86: Velmado.exe /Q did not end cleanly (status $status)" >&2
    return 1
  fi
  echo "smoke-x86: Velmado.exe /Q ended after $((SECONDS - t0)) s"
  if ! wait_rect 10 "${after[@]}"; then
    echo "smoke-x86: the probe window is at $(probe_rect), not at ${after[*]}" >&2
    return 1
  fi
  echo "smoke-x86: the probe window is at ${after[*]} as the rule says"
}

case "${1:-}" in
  --namespace)
    enter_i386
    exec "$root/tools/wine-session.sh" --wine-dir "$smoke/wine" "$0" --session ;;
  --session)
    smoke_run
    exit ;;
esac

start=$SECONDS
for file in "$velmado" "$probe"; do
  [[ -f $file ]] || { echo "smoke-x86: $file is missing: run make dist first" >&2; exit 2; }
done
mkdir -p "$smoke"
fetch_qemu
fetch_layer
status=0
unshare --user --map-root-user --mount --pid --fork --kill-child --mount-proc "$0" --namespace \
  || status=$?
if ((status == 0)); then
  echo "smoke-x86: PASS ($((SECONDS - start)) s)"
else
  echo "smoke-x86: FAIL ($((SECONDS - start)) s)"
fi
exit $status
