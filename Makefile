# Entry points for users and CI; CMake does the work in build/.
BUILD    ?= build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60

.PHONY: all deps configure check format-check demo demo-trainer demo-programs report-check bench season-bench asan fuzz clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps

CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

configure: deps
	$(CONFIGURE)

check: configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every tracked C++ source must be as clang-format (with .clang-format) leaves it.
format-check:
	@scripts/install-deps clang-format
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

demo: demo-programs
	scripts/demo

demo-trainer: demo-programs
	scripts/demo --trainer

# The demos run two programs: only those are built, not the tests. The build runs as if
# started by hand, so its progress lines come without make's "Entering directory" lines.
demo-programs: deps
	@echo "Building touchliner and touchliner-sim in $(BUILD)/ (the first time takes about a minute on 2 cores) ..."
	$(CONFIGURE)
	env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS cmake --build $(BUILD) -j $(JOBS) --target touchliner touchliner-sim

# The match report of the demo's match as headless Chromium shows it: fails when the page drew
# no pitch or refers to anything outside itself. Installs chromium when missing (as root).
report-check: deps
	$(CONFIGURE)
	env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS cmake --build $(BUILD) -j $(JOBS) --target touchliner touchliner-sim touchliner-analyse
	BUILD=$(BUILD) scripts/report-check

bench: deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DTOUCHLINER_TESTS=OFF -DTOUCHLINER_BENCH=ON >/dev/null
	cmake --build $(BUILD)-bench -j $(JOBS)
	scripts/run-benchmarks $(BUILD)-bench
	@echo "== loopback_intake"
	$(BUILD)-bench/bench/loopback_intake

# report over a season of 1000 generated 6000-cycle game logs, timed (a few minutes; see README).
season-bench: deps
	$(CONFIGURE)
	env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS cmake --build $(BUILD) -j $(JOBS) --target touchliner touchliner-sim touchliner-analyse
	BUILD=$(BUILD) scripts/season-bench

asan: deps
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DTOUCHLINER_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS)

# The fuzz targets, built with clang, each run for FUZZ_SECONDS on a copy of its corpus.
fuzz:
	@scripts/install-deps clang
	CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOUCHLINER_FUZZ=ON -DTOUCHLINER_TESTS=OFF >/dev/null
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	scripts/run-fuzzers $(BUILD)-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(BUILD)-fuzz
