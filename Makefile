# The two commands of the README: `make play` and `make test`. Both install the Debian
# packages the build needs when they are missing.

BUILD      ?= build
BUILD_SAN  ?= build-sanitize
BUILD_PKG  ?= build-package
BUILD_WEB  ?= build-web
WEB_PORT   ?= 8080
# emcc's JavaScript tools need Debian's Node modules (acorn), which another vendor's node
# does not look for.
WEB_ENV    := NODE_PATH=/usr/share/nodejs
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

# The build folder that `make play` shares with `make test` and `make bench` configures the
# tests too, so GoogleTest is needed to play.
PLAY_PACKAGES := cmake g++ make pkg-config libncurses-dev libchafa-dev libglib2.0-dev libgtest-dev \
                 nlohmann-json3-dev gettext libfmt-dev
# The page (make web): Emscripten, and the font it bundles, cut at build time to the
# characters the page can show by fontTools' pyftsubset and written as WOFF2 (Brotli). Its
# tests and benchmark run in Debian's Chromium through puppeteer-core from npm
# (tests/web/package.json; npm comes with Debian's nodejs as a package of its own, or inside
# another vendor's nodejs).
WEB_PACKAGES := $(PLAY_PACKAGES) emscripten fonts-dejavu-core python3 fonttools python3-brotli
WEB_TEST_PACKAGES := $(WEB_PACKAGES) chromium nodejs
TEST_PACKAGES := $(PLAY_PACKAGES) $(WEB_TEST_PACKAGES) tmux locales groff-base
# The Finnish screens are checked under a Finnish locale too.
TEST_LOCALES := fi_FI.UTF-8
BENCH_PACKAGES := $(PLAY_PACKAGES) $(WEB_TEST_PACKAGES) libbenchmark-dev hyperfine tmux strace chafa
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

.PHONY: web serve deps-web deps-web-test web-test-modules
.PHONY: play test test-sanitize build bench fuzz soak deps-play deps-test deps-bench deps-fuzz clean install
.PHONY: pot po-check
.PHONY: package package-check deps-package deps-package-check format format-check deps-format

play: deps-play build
	./$(BUILD)/ravoliiga

# The page's tests are registered where they can run: make test builds the page first. Set
# (ON or OFF) it is passed on; unset, the build folder keeps what it had (off in a new one),
# so that make web or make play after make test leaves the page's tests registered.
WEB_TESTS ?=
build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		$(if $(WEB_TESTS),-DRAVOLIIGA_WEB_TESTS=$(WEB_TESTS)) \
		-DRAVOLIIGA_WEB_BUILD=$(abspath $(BUILD_WEB))
	cmake --build $(BUILD) -j $(JOBS)

test: WEB_TESTS := ON
test: deps-test build web web-test-modules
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

# The game as a static page in $(BUILD_WEB)/: index.html, the program's .js, .wasm and .data
# (the data files and pictures), the font. The data and the icon come from the native build.
web: deps-web build
	$(WEB_ENV) emcmake cmake -S . -B $(BUILD_WEB) -DCMAKE_BUILD_TYPE=Release \
		-DRAVOLIIGA_NATIVE_BUILD=$(abspath $(BUILD))
	$(WEB_ENV) cmake --build $(BUILD_WEB) -j $(JOBS)

serve: web
	@echo "The game: http://127.0.0.1:$(WEB_PORT)/  (Ctrl-C stops the server)"
	cd $(BUILD_WEB) && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# puppeteer-core (never puppeteer, which would download a browser) and xterm.js for the
# renderer benchmark, at the versions of tests/web/package-lock.json.
web-test-modules: deps-web-test
	@command -v npm >/dev/null || bash tools/install-deps.sh npm
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps-test
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DRAVOLIIGA_SANITIZE=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

bench: deps-bench web web-test-modules
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAVOLIIGA_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS)
	bash bench/run.sh $(BUILD) $(BUILD_WEB)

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
deps-web:
	@bash tools/install-deps.sh $(WEB_PACKAGES)
deps-web-test:
	@bash tools/install-deps.sh $(WEB_TEST_PACKAGES)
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
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_PKG) $(BUILD_FUZZ) $(BUILD_SOAK) $(BUILD_WEB)
