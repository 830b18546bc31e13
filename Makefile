BUILD ?= build
WEB_BUILD ?= build-web
WEB_PORT ?= 8000
JOBS ?= $(shell nproc)

.PHONY: setup configure build play test test-native bench package web web-setup web-serve web-test clean

setup:
	@scripts/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/hexpop

# Both builds: the desktop tests, then the browser build's test in headless Chromium.
test: test-native web-test

test-native: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

# The browser build in $(WEB_BUILD)/site; the libraries it links are built once into
# $(WEB_BUILD)/deps.
web-setup:
	@scripts/web/setup.sh

web: web-setup
	JOBS=$(JOBS) scripts/web/build-libs.sh $(WEB_BUILD)
	test -f $(WEB_BUILD)/build.ninja || NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -G Ninja \
		-DCMAKE_BUILD_TYPE=Release
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

web-serve: web
	node web/serve.mjs $(WEB_BUILD)/site $(WEB_PORT)

web-test: web
	scripts/web/browser-test.sh $(WEB_BUILD) $(BUILD)

bench: build
	$(BUILD)/hexpop_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# The Debian package, hexpop_<version>_<arch>.deb, in the build folder.
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
