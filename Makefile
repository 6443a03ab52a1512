# The two commands of the README: `make play` and `make test`. Both install the Debian
# packages the build needs when they are missing.

BUILD      ?= build
BUILD_SAN  ?= build-sanitize
BUILD_PKG  ?= build-package
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

# The build folder that `make play` shares with `make test` and `make bench` configures the
# tests too, so GoogleTest is needed to play.
PLAY_PACKAGES := cmake g++ make pkg-config libncurses-dev libchafa-dev libglib2.0-dev libgtest-dev \
                 nlohmann-json3-dev gettext
TEST_PACKAGES := $(PLAY_PACKAGES) tmux locales groff-base
# The Finnish screens are checked under a Finnish locale too.
TEST_LOCALES := fi_FI.UTF-8
BENCH_PACKAGES := $(PLAY_PACKAGES) libbenchmark-dev hyperfine tmux strace chafa
# The Debian package: dpkg-shlibdeps computes its dependencies (CPack finds the binaries
# with file); the check runs lintian and groff.
PACKAGE_PACKAGES := $(PLAY_PACKAGES) dpkg-dev file
PACKAGE_CHECK_PACKAGES := $(PACKAGE_PACKAGES) lintian groff-base
FUZZ_PACKAGES := $(PLAY_PACKAGES) clang libclang-rt-14-dev
FORMAT_PACKAGES := clang-format-14 git

BUILD_FUZZ ?= build-fuzz
BUILD_SOAK ?= build-soak
FUZZ_SECONDS ?= 60
FUZZ_JOBS  ?= $(JOBS)
SOAK_GAMES ?= 40
SOAK_SEED  ?= 1
SOAK_SECONDS ?= 0
FUZZ_TARGETS := $(basename $(notdir $(wildcard fuzz/*_fuzz.cpp)))

.PHONY: play test test-sanitize build bench fuzz soak deps-play deps-test deps-bench deps-fuzz clean install
.PHONY: pot po-check
.PHONY: package package-check deps-package deps-package-check format format-check deps-format

play: deps-play build
	./$(BUILD)/ravoliiga

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: deps-test build
	cd $(BUILD) && LANG=C.UTF-8 ctest --output-on-failure -j $(JOBS)

# The catalogue template from the marked texts of the sources; po/en.po takes the new texts.
pot: deps-test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target pot

# The translation: msgfmt's checks, every text translated, and every screen of whole
# seeded games fitted to the 80 columns as the Finnish one (the CTest i18n tests).
po-check: deps-test build
	msgfmt --check --statistics -o /dev/null po/en.po
	@! msgfmt --statistics -o /dev/null po/en.po 2>&1 | grep -E 'untranslated|fuzzy'
	cd $(BUILD) && LANG=C.UTF-8 ctest --output-on-failure -j $(JOBS) -R '^i18n'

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

# Every fuzz/*_fuzz.cpp as a libFuzzer target (clang), each run for FUZZ_SECONDS.
fuzz: deps-fuzz
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DRAVOLIIGA_FUZZ=ON -DRAVOLIIGA_TESTS=OFF
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target game_data $(FUZZ_TARGETS)
	bash tools/fuzz.sh $(BUILD_FUZZ) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# SOAK_GAMES seeded games from SOAK_SEED on, in plain mode under the sanitizers, optimised
# (or as many as start within SOAK_SECONDS when that is set).
soak: deps-fuzz
	cmake -S . -B $(BUILD_SOAK) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAVOLIIGA_SANITIZE=ON \
		-DRAVOLIIGA_TESTS=OFF
	cmake --build $(BUILD_SOAK) -j $(JOBS) --target ravoliiga soak_answers
	bash tools/soak.sh $(BUILD_SOAK) $(SOAK_GAMES) $(JOBS) $(SOAK_SEED) $(SOAK_SECONDS)

# Under CMAKE_INSTALL_PREFIX (/usr/local unless configured otherwise), or PREFIX=folder.
install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

# One Debian package, $(BUILD_PKG)/ravoliiga_<version>_<architecture>.deb, built in a folder
# of its own without the tests and with Debian's compiler flags (hardening included), and
# its check.
package: deps-package
	rm -f $(BUILD_PKG)/ravoliiga_*.deb
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	cmake -S . -B $(BUILD_PKG) -DCMAKE_BUILD_TYPE=None -DRAVOLIIGA_TESTS=OFF \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(BUILD_PKG) -j $(JOBS)
	cd $(BUILD_PKG) && cpack -G DEB
package-check: deps-package-check package
	bash tools/check-package.sh $(BUILD_PKG)/ravoliiga_*.deb

deps-play:
	@bash tools/install-deps.sh $(PLAY_PACKAGES)
deps-test:
	@bash tools/install-deps.sh $(TEST_PACKAGES)
	@bash tools/make-locales.sh $(TEST_LOCALES)
deps-bench:
	@bash tools/install-deps.sh $(BENCH_PACKAGES)
deps-package:
	@bash tools/install-deps.sh $(PACKAGE_PACKAGES)
deps-package-check:
	@bash tools/install-deps.sh $(PACKAGE_CHECK_PACKAGES)

deps-format:
	@bash tools/install-deps.sh $(FORMAT_PACKAGES)

deps-fuzz:
	@bash tools/install-deps.sh $(FUZZ_PACKAGES)

# Every C++ source in the repository, in the project's .clang-format.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h')
format: deps-format
	clang-format-14 -i $(FORMAT_FILES)
format-check: deps-format
	clang-format-14 --dry-run --Werror $(FORMAT_FILES)

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_PKG) $(BUILD_FUZZ) $(BUILD_SOAK)
