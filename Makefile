# Velmado: `make run` builds and starts it under Wine, `make test` runs the whole test suite,
# `make release` leaves dist/Velmado-<version>.zip (both programs of x64 and x86 with the help
# file, the read-me and the licence; `make dist` is the same); `make test-x86` runs only the test
# stage of the 32-bit program under emulation; `make fuzz-long` runs every fuzz target to a million
# inputs (best started with nice: it takes long).

.PHONY: all setup build run test test-x86 fuzz-long release dist format screenshots bench clean

all: build

setup:
	@tools/setup.sh

build: setup
	@tools/build.sh host x64 x86

run: setup
	@tools/build.sh x64
	@tools/run.sh

test: setup
	@tools/test.sh

release: setup
	@tools/build.sh x64 x86
	@tools/dist.sh

dist: release

test-x86: setup
	@tools/build.sh x64 x86
	@tools/test-x86.sh

fuzz-long: setup
	@tools/build.sh fuzz
	@tools/fuzz.sh --runs 1000000

bench: setup
	@tools/build.sh x64
	@bench/run.sh

format:
	@tools/format.sh --fix

screenshots: setup
	@tools/build.sh x64
	@tools/screenshots.sh

clean:
	rm -rf build dist
