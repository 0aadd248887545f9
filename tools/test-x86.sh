#!/usr/bin/env bash
# The 32-bit program under emulation, a stage of `make test` (`make test-x86` runs it alone): the
# 64-bit end-to-end harness (velmado_x86_tests) drives the 32-bit Velmado.exe and probe.exe.
#
# No 32-bit code runs natively on these machines, so Debian's 32-bit Wine runs under qemu-user
# emulation beside the system's 64-bit Wine, as 32-bit programs run on 64-bit Windows. All of it
# happens in a private user, mount and process namespace: the i386 files are laid over /usr, the
# i386 binfmt entry lives in the namespace's own binfmt_misc, and none of it is visible to the Wine
# the other tests use or outlives the run. qemu, the i386 files and the prefix are kept in
# build/x86-run; the first run fetches the packages and creates the prefix.
#
#   tools/test-x86.sh [test program options, e.g. --gtest_filter=...]
#   tools/test-x86.sh --fetch    only what the first run fetches (make test does it while building)
#
# Ends with a summary in ctest's words, which tools/test.sh counts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
run=$root/build/x86-run
layer=$run/layer
qemu=$run/qemu-i386
programs=("$root/build/x86/bin/Velmado.exe" "$root/build/x86/bin/probe.exe"
          "$root/build/x64/bin/velmado_x86_tests.exe")
# qemu from Debian 13: the qemu 7.2 of Debian 12 does not honour the address-space reservations
# Wine makes when a process starts, which costs about a minute of failing mmap calls per 32-bit
# process.
qemu_suite=trixie

say() { echo "test-x86: $*"; }

# The system's own Debian sources of its release, from its apt configuration: "URI suite" lines.
release_sources() {
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Identifier: Packages' |
    awk -v release="$codename" \
      '$3 == "main" && ($2 == release || index($2, release "-") == 1) {print $1, $2}' | sort -u
}

sources_entry() { # sources_entry uri suite
  printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\n\n' "$1" "$2"
}

# A fresh private apt state for packages of one architecture from the given sources. The system's
# configuration (proxies, trusted keys) applies; its state, sources and pins stay as they are.
private_apt() { # private_apt dir arch sources-text
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir/lists/partial" "$dir/archives/partial" "$dir/sources.list.d" "$dir/preferences.d"
  : >"$dir/status"
  : >"$dir/sources.list"
  printf '%s' "$3" >"$dir/sources.list.d/x86-run.sources"
  cat >"$dir/apt.conf" <<CONF
#clear APT::Architectures;
APT::Architecture "$2";
APT::Architectures { "$2"; };
APT::Install-Recommends "false";
APT::Sandbox::User "root";
Dir::State "$dir";
Dir::State::status "$dir/status";
Dir::Cache "$dir";
Dir::Etc::sourcelist "$dir/sources.list";
Dir::Etc::sourceparts "$dir/sources.list.d";
Dir::Etc::preferences "$dir/preferences";
Dir::Etc::preferencesparts "$dir/preferences.d";
CONF
  APT_CONFIG=$dir/apt.conf apt-get update -qq
}

# qemu-user, unpacked only: installing it would register binfmt entries for the whole machine.
# It comes from the archive the system's release comes from.
fetch_qemu() {
  [[ -x $qemu ]] && return
  local codename archive apt=$run/apt-qemu
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  archive=$(release_sources | awk -v release="$codename" '$2 == release {print $1; exit}')
  [[ -n $archive ]] || { say "apt names no Debian archive for $codename"; return 1; }
  say "fetching qemu-user of Debian $qemu_suite (once)"
  private_apt "$apt" amd64 "$(sources_entry "$archive" "$qemu_suite")"
  (cd "$apt/archives" && APT_CONFIG=$apt/apt.conf apt-get download -qq qemu-user)
  dpkg-deb -x "$apt"/archives/qemu-user_*.deb "$apt/unpacked"
  cp "$apt/unpacked/usr/bin/qemu-i386" "$qemu.part"
  mv "$qemu.part" "$qemu"
  rm -rf "$apt"
}

# The 32-bit half of the system's Wine (the same version: one wineserver serves both halves) with
# the libraries it loads, from the system's own sources.
fetch_layer() {
  local version sources uri suite apt=$run/apt-i386
  version=$(dpkg-query -W -f='${Version}' wine64)
  [[ -f $layer/.version && $(cat "$layer/.version") == "$version" ]] && return
  say "fetching the i386 half of Wine $version (once)"
  sources=$(release_sources | while read -r uri suite; do sources_entry "$uri" "$suite"; done)
  [[ -n $sources ]] || { say "apt names no Debian sources for this release"; return 1; }
  private_apt "$apt" i386 "$sources"
  # winex11 loads the X extensions only when present; the 64-bit side has them all.
  APT_CONFIG=$apt/apt.conf apt-get install -qq -d -y "wine32=$version" "libwine=$version" \
    libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3 libxxf86vm1 \
    >/dev/null

  local unpacked=$run/unpacked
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

namespace=(unshare --user --map-root-user --mount --pid --fork --kill-child --mount-proc)

# A user namespace has a binfmt_misc of its own from Linux 6.7 on. Without one the i386 programs
# could reach qemu only through the system's binfmt_misc, which the run must leave alone.
check_namespace() {
  "${namespace[@]}" sh -c 'mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc' \
    2>/dev/null && return
  say "cannot run: it needs user namespaces with a binfmt_misc of their own (Linux 6.7 or" \
    "later; this is Linux $(uname -r))" >&2
  return 1
}

# Inside the namespace: lay the i386 files over /usr, let the 32-bit loader find its libraries
# first, and run 32-bit programs through qemu.
enter_i386() {
  mount -t overlay overlay -o "lowerdir=$layer/usr:/usr" /usr
  printf '/usr/lib/i386-linux-gnu\ninclude /etc/ld.so.conf\n' >"$run/ld.so.conf"
  ldconfig -X -f "$run/ld.so.conf" -C "$run/ld.so.cache"
  mount --bind "$run/ld.so.cache" /etc/ld.so.cache
  # Font caches stay here, not in the system's or root's cache folders.
  mkdir -p "$run/fontconfig"
  [[ ! -d /var/cache/fontconfig ]] || mount --bind "$run/fontconfig" /var/cache/fontconfig
  export XDG_CACHE_HOME=$run/cache
  mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
  local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  # F: qemu is opened now, so it is found whatever the program's view of the files.
  printf '%s' ":qemu-i386:M::$magic:$mask:$qemu:F" >/proc/sys/fs/binfmt_misc/register
}

case "${1:-}" in
  --namespace)
    enter_i386
    shift
    exec "$root/tools/wine-session.sh" --wine-dir "$run/wine" "$0" --session "$@" ;;
  --session)
    # A crash ends the process at once: Wine's debugger cannot attach under emulation and waits.
    export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winedbg.exe=d"
    shift
    exec "$root/tools/wine-exec" "$run/bin/velmado_x86_tests.exe" --gtest_brief=1 "$@" ;;
esac

if [[ ${1:-} == --fetch ]]; then
  check_namespace
  fetch_qemu
  fetch_layer
  exit
fi

start=$SECONDS
for file in "${programs[@]}"; do
  [[ -f $file ]] || { say "$file is missing: build the x64 and x86 trees first" >&2; exit 2; }
done
check_namespace
mkdir -p "$run/bin"
fetch_qemu
fetch_layer
say "ready after $((SECONDS - start)) s (qemu $("$qemu" --version | head -1 | awk '{print $3}'))"
# The harness finds the programs beside itself.
cp "${programs[@]}" "$run/bin/"
rm -rf "$run"/wine/session.*

log=$run/tests.log
status=0
# Killed should it ever hang; everything in the namespace goes with it. In the foreground, so
# that an interrupt reaches the session, which then stops its programs.
timeout --foreground -s KILL 600 "${namespace[@]}" "$0" --namespace "$@" 2>&1 | tee "$log" ||
  status=$?
# The Windows side ends its lines with CR LF.
total=$(tr -d '\r' <"$log" | sed -nE 's/^\[==========\] ([0-9]+) tests? from .* ran\..*/\1/p' | tail -1)
passed=$(tr -d '\r' <"$log" | sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\./\1/p' | tail -1)
if [[ -z $total || $total -eq 0 ]]; then
  say "the tests did not run to their end (status $status, $((SECONDS - start)) s)" >&2
  exit 1
fi
failed=$((total - ${passed:-0}))
say "$((100 * (total - failed) / total))% tests passed, $failed tests failed out of $total" \
  "($((SECONDS - start)) s)"
[[ $failed -eq 0 && $status -eq 0 ]]
