# What a new user types: `make run` to play, `make test` to run every test.
.PHONY: run test test-asan build game setup bench clean format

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

bench: game
	./build/dev/vaultrush --bench

format:
	find engine game app tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
