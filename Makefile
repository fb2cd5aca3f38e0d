# What a new user types: `make run` to play, `make test` to run every test.
.PHONY: run test test-asan build setup bench lint clean format

setup:
	@bash scripts/setup.sh

build: setup
	cmake --preset dev
	cmake --build --preset dev

run: build
	./build/dev/vaultrush

test: build
	ctest --preset dev

test-asan: setup
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: build
	./build/dev/vaultrush --bench

format:
	find engine game app tests -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
