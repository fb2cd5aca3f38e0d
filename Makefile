# What a new user types: `make run` to play, `make test` to run every test.
.PHONY: run test test-asan test-arm64 check-android build game setup bench package install clean format fuzz

# Options for the game: make run ARGS="--size 720x1280"
ARGS ?=

setup:
	@bash scripts/setup.sh

# The game alone (what `make run` needs).
game: setup
	cmake --preset dev
	cmake --build --preset dev --target vaultrush

# The game, the tests and the tools the tests use.
build: setup
	cmake --preset dev
	cmake --build --preset dev

run: game
	./build/dev/vaultrush $(ARGS)

test: build
	ctest --preset dev

test-asan: setup
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# The game cross-built for 64-bit ARM Linux: the unit tests and rooms 1-10's solutions run under qemu (slow, so
# not part of CI). The cross compilers and arm64 libraries are installed first (scripts/setup-arm64.sh).
test-arm64: setup
	@bash scripts/setup-arm64.sh
	cmake --preset arm64
	cmake --build --preset arm64
	ctest --preset arm64

# What can be checked of the Android project without the Android SDK (docs/android.md).
check-android: build
	@bash scripts/check-android.sh

# The libFuzzer targets (clang), each run for FUZZ_SECONDS, FUZZ_JOBS at a time: make fuzz FUZZ_SECONDS=60
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 5
fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz
	tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

bench: game
	./build/dev/vaultrush --bench

# The Debian package of the game, build/vaultrush_VERSION_ARCH.deb (a release build, stripped; its
# dependencies are Debian's runtime packages): sudo apt install ./build/vaultrush_*.deb
package: setup
	cmake --preset release
	cmake --build --preset release --target package
	rm -f build/vaultrush_*.deb
	cp build/release/vaultrush_*.deb build/

# The game installed under PREFIX (default /usr/local): PREFIX/bin/vaultrush and its assets, menu entry and icon.
PREFIX ?= /usr/local
install: setup
	cmake --preset release
	cmake --build --preset release --target vaultrush
	cmake --install build/release --prefix "$(PREFIX)" --strip

format:
	find engine game app tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
