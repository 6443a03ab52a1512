# The two commands of the README: `make play` and `make test`. Both install the Debian
# packages the build needs when they are missing.

BUILD      ?= build
BUILD_SAN  ?= build-sanitize
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

PLAY_PACKAGES := cmake g++ make pkg-config libncurses-dev libchafa-dev libglib2.0-dev \
                 nlohmann-json3-dev
TEST_PACKAGES := $(PLAY_PACKAGES) libgtest-dev tmux locales
BENCH_PACKAGES := $(PLAY_PACKAGES) libbenchmark-dev hyperfine tmux

.PHONY: play test test-sanitize build bench deps-play deps-test deps-bench clean install

play: deps-play build
	./$(BUILD)/ravoliiga

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: deps-test build
	cd $(BUILD) && LANG=C.UTF-8 ctest --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps-test
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DRAVOLIIGA_SANITIZE=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

bench: deps-bench
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAVOLIIGA_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS)
	bash bench/run.sh $(BUILD)

install: build
	cmake --install $(BUILD)

deps-play:
	@bash tools/install-deps.sh $(PLAY_PACKAGES)
deps-test:
	@bash tools/install-deps.sh $(TEST_PACKAGES)
deps-bench:
	@bash tools/install-deps.sh $(BENCH_PACKAGES)

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
