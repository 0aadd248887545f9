#!/usr/bin/env bash
# Configures and builds the named trees: host (pure logic and its tests, natively),
# x64 (the Windows build that runs here under Wine), x86 (the 32-bit Windows build).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

for tree in "$@"; do
  case "$tree" in
    host) args=() ;;
    x64) args=(-DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake
               -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tools/wine-run") ;;
    # The 32-bit tree builds the deliverables and the probe its run needs, not the tests.
    x86) args=(-DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake -DVELMADO_TESTS=OFF) ;;
    fuzz) args=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DVELMADO_FUZZ=ON
                -DVELMADO_TESTS=OFF) ;;
    *) echo "build: unknown tree $tree" >&2; exit 2 ;;
  esac
  # A developer's compiler cache is used when there is one; a clean clone builds without.
  if command -v ccache >/dev/null; then
    args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  # Configure every time: cheap, and it picks up new subsystem folders. A tree made with another
  # generator starts afresh.
  mkdir -p build
  if [[ -f build/$tree/CMakeCache.txt ]] &&
     ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "build/$tree/CMakeCache.txt"; then
    rm -rf "build/$tree"
  fi
  if ! cmake -S . -B "build/$tree" -G Ninja "${args[@]}" >"build/$tree.log" 2>&1; then
    cat "build/$tree.log" >&2
    echo "build: configuring $tree failed" >&2
    exit 1
  fi
  echo "build: $tree"
  if ! cmake --build "build/$tree" -j "$jobs" >"build/$tree.log" 2>&1; then
    grep -vE '^\[ *[0-9]+(%\]|/[0-9]+\])' "build/$tree.log" >&2
    echo "build: $tree failed (full log: build/$tree.log)" >&2
    exit 1
  fi
  grep -iE 'warning' "build/$tree.log" >&2 || true
done
