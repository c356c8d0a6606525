# Top-level wrapper around the CMake build. `make run` and `make test` are all a
# fresh machine needs: scripts/setup-deps installs what is missing first.
BUILD   ?= build
ASAN    ?= build-asan
FUZZ    ?= build-fuzz
BENCHDIR ?= build-bench
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX  ?= /usr/local

.PHONY: all deps configure run test unit sanitize fuzz fuzz-long bench install clean

all: deps configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@bash scripts/setup-deps

# Every configure waits for deps (under make -j too): CMake looks for the packages it installs.
configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

# Only the three programs, not the tests, are built before the demo starts.
run: deps configure
	cmake --build $(BUILD) -j $(JOBS) --target vlt instal vlt-budget
	@bash scripts/demo-run $(BUILD)/vlt

test: all sanitize fuzz
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

unit: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

# The unit and screen tests again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks included) and with warnings as errors.
sanitize: deps
	@cmake -S . -B $(ASAN) -DVLT_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS) -L 'unit|screen'

# The fuzz targets (clang, libFuzzer, ASan and UBSan), a few thousand inputs each from
# the seed corpus in tests/fuzz/corpus; `make fuzz-long` runs each for ten minutes.
fuzz: deps
	@cmake -S . -B $(FUZZ) -DVLT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ $(CMAKE_FLAGS) >/dev/null
	cmake --build $(FUZZ) -j $(JOBS)
	cd $(FUZZ) && ctest --output-on-failure -j $(JOBS) -L fuzz

FUZZ_SECONDS ?= 600
fuzz-long: fuzz
	for t in files numbers tree schematic bom keys; do \
	  $(FUZZ)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=2048 \
	    -artifact_prefix=$(FUZZ)/fuzz-found/ $(FUZZ)/fuzz-found/$$t tests/fuzz/corpus/$$t || exit 1; \
	done

# Benchmarks in a Release build of their own, so the test build keeps its settings.
bench: deps
	@cmake -S . -B $(BENCHDIR) -DVLT_BENCH=ON -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BENCHDIR) -j $(JOBS) --target vlt_bench
	@bash scripts/run-bench $(BENCHDIR)

# The programs and their manual pages under PREFIX (bin/, share/man/man1/).
install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ) $(BENCHDIR) demo-run
