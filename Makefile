# make play: set up, build and start the game.  make test: set up, build and run every test.
.PHONY: setup build play test sanitize bench clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake --preset release
	cmake --build --preset release

play: build
	./build/release/tallorder --headless --minutes 0.1

test: build
	ctest --preset release

sanitize: setup
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: build
	./build/release/tallorder_bench

clean:
	rm -rf build
