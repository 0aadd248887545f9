#!/usr/bin/env bash
# Makes the release from the x64 and x86 builds: the programs in dist/x64 and dist/x86 with the
# help file beside them, checked for what they are (PE32+ or PE32 GUI programs with their
# manifests, no runtime DLLs, a thunk behind every delay-loaded function, the project's version
# in their resources), and dist/Velmado-<version>.zip with both folders, the read-me and the
# licence, checked entry by entry.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
problem() { echo "dist: $*" >&2; status=1; }

# One version for all: the project's, as the builds' configuration wrote it.
version=$(cat build/x64/generated/version.txt)
[[ $(cat build/x86/generated/version.txt) == "$version" ]] ||
  { echo "dist: the x64 and x86 builds have different versions; build both again" >&2; exit 1; }

tools/manual.py build build/manual

rm -rf dist
for arch in x64 x86; do
  mkdir -p "dist/$arch"
  for program in Velmado Velmado_Admin; do
    cp "build/$arch/bin/$program.exe" "dist/$arch/"
  done
  cp build/manual/Velmado.chm "dist/$arch/"
done

check() { # file objdump-format manifest-level triple
  local file=$1 format=$2 level=$3 triple=$4
  local header
  header=$("$triple-objdump" -p "$file")
  grep -q "file format $format" <<<"$header" || problem "$file is not $format"
  grep -qE 'Subsystem\s+0+2\s' <<<"$header" || problem "$file is not a GUI program"
  grep -q "level=\"$level\"" "$file" || problem "$file lacks the $level manifest"
  if grep -qiE 'DLL Name: lib(gcc|stdc|winpthread)' <<<"$header"; then
    problem "$file needs a MinGW runtime DLL"
  fi
  tools/delay_slots.py "$file" "$triple-nm" >&2 || status=1
  # The version resource's strings are UTF-16: the value follows its key.
  strings -el "$file" | grep -A1 -x 'ProductVersion' | grep -qx "$version.0" ||
    problem "$file does not carry version $version"
}
check dist/x64/Velmado.exe pei-x86-64 asInvoker x86_64-w64-mingw32
check dist/x64/Velmado_Admin.exe pei-x86-64 requireAdministrator x86_64-w64-mingw32
check dist/x86/Velmado.exe pei-i386 asInvoker i686-w64-mingw32
check dist/x86/Velmado_Admin.exe pei-i386 requireAdministrator i686-w64-mingw32

# The zip's folder as a user unpacks it: text files for Notepad (CR LF; the read-me UTF-8 with a
# byte-order mark).
stage=build/release
rm -rf "$stage"
mkdir -p "$stage"
cp -r dist/x64 dist/x86 "$stage/"
readme="お読みください.txt"
{ printf '\xef\xbb\xbf'; sed "s/@VERSION@/$version/; s/\$/\r/" docs/release/readme-ja.txt; } >"$stage/$readme"
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
zip=dist/Velmado-$version.zip
tools/release_zip.py pack "$zip" "$stage"

contents=("$readme" LICENSE.txt)
for arch in x64 x86; do
  contents+=("$arch/Velmado.exe" "$arch/Velmado_Admin.exe" "$arch/Velmado.chm")
done
tools/release_zip.py check "$zip" "$stage" "${contents[@]}" || status=1
[[ $(head -c 3 "$stage/$readme" | od -An -tx1 | tr -d ' ') == efbbbf ]] || problem "$readme has no byte-order mark"

[[ $status -eq 0 ]] &&
  echo "dist: $zip ($(du -k "$zip" | cut -f1) KB): x64 (PE32+) and x86 (PE32) GUI programs with their manifests and the help file, the read-me and the licence"
exit $status
