# Top-level wrapper around the CMake build. `make run` and `make test` are all a
# fresh machine needs: scripts/setup-deps installs what is missing first.
BUILD   ?= build
ASAN    ?= build-asan
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX  ?= /usr/local

.PHONY: all deps configure run test unit sanitize bench install clean

all: deps configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@bash scripts/setup-deps

configure:
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

run: all
	@bash scripts/demo-run $(BUILD)/vlt

test: all sanitize
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

unit: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

# The unit tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake -S . -B $(ASAN) -DVLT_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS) -L unit

bench: deps
	@cmake -S . -B $(BUILD) -DVLT_BENCH=ON -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target vlt_bench
	@bash scripts/run-bench $(BUILD)

# The programs and their manual pages under PREFIX (bin/, share/man/man1/).
install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN) demo-run
