BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build play test bench package clean

setup:
	@scripts/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/hexpop

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	$(BUILD)/hexpop_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# The Debian package, hexpop_<version>_<arch>.deb, in the build folder.
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)
