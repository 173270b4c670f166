# make play: set up, build the game alone and start it in a window.  make test: set up, build and run
# every test (the window tests under xvfb-run).
# make reliability: the kill test, 1,000 kills (KILLS=N for another count).
# make fuzz: the clang fuzz build, each fuzzer run for FUZZ_SECONDS (default 120).
# make install: build the game and install it under PREFIX (default /usr/local; sudo for that).
# make package: build the Debian package build/release/tall-order_VERSION_ARCH.deb.
# make web: the browser build in build/web/; make serve-web serves it on 127.0.0.1 (PORT, default
# 8026); make test-web plays it in headless Chromium; make bench-web measures it.
.PHONY: setup build play test sanitize bench reliability fuzz install package clean web serve-web test-web bench-web

PORT ?= 8026

PREFIX ?= /usr/local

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

install: setup
	cmake --preset release
	cmake --build --preset release --target tallorder
	cmake --install build/release --prefix $(PREFIX)

package: setup
	cmake --preset release
	cmake --build --preset release --target tallorder
	cd build/release && cpack

sanitize: setup
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: build
	./build/release/tallorder_bench

reliability: build
	bash scripts/kill-test.sh

fuzz:
	@bash scripts/setup.sh --fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	bash scripts/fuzz.sh

web:
	@bash scripts/setup.sh --web
	bash scripts/build-web.sh

serve-web: web
	PORT=$(PORT) node web/serve.mjs

test-web: web
	node --test tests/web/

bench-web: web
	node bench/web/measure.mjs

clean:
	rm -rf build
