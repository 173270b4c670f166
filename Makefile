# make play: set up, build the game alone and start it in a window.  make test: set up, build and run
# every test (the window tests under xvfb-run).
.PHONY: setup build play test sanitize bench clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake --preset release
	cmake --build --preset release

play: setup
	cmake --preset release
	cmake --build --preset release --target tallorder
	./build/release/tallorder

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
