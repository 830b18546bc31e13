BUILD ?= build
WEB_BUILD ?= build-web
WEB_PORT ?= 8000
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: setup configure build play test test-native test-sanitize bench package web web-setup web-serve web-test clean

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

# The desktop tests built with AddressSanitizer and UndefinedBehaviorSanitizer in a folder
# of their own; not part of `make test` (it takes several times as long). The include
# check and the package tests run Python and dpkg, not our code, and are left out. The leak report
# of Mesa's offscreen window set-up is suppressed (scripts/sanitize/lsan-suppressions.txt).
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# Mesa's EGL and software drivers stay loaded to the end (the sanitizer's runtime first), so
# that LeakSanitizer can name them: frames of a library already unloaded are "<unknown
# module>", which no suppression matches.
MULTIARCH := $(shell $(CXX) -print-multiarch 2>/dev/null)
SANITIZE_PRELOAD = $(shell $(CXX) -print-file-name=libasan.so) \
	$(wildcard /usr/lib/$(MULTIARCH)/libEGL_mesa.so.0 /usr/lib/$(MULTIARCH)/dri/swrast_dri.so)
test-sanitize: setup
	test -f $(SANITIZE_BUILD)/build.ninja || cmake -S . -B $(SANITIZE_BUILD) -G Ninja \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && LD_PRELOAD="$(SANITIZE_PRELOAD)" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitize/lsan-suppressions.txt:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 900 -E '^(IncludeDirection|InstalledPackage)'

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

# The Debian packages built from debian/ as a distribution would: the source package and
# hexpop_<version>_<arch>.deb, in the build folder.
package: setup
	JOBS=$(JOBS) scripts/package.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
