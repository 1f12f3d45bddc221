# The two commands a newcomer needs: `make run` and `make test`.
# Both install what is missing first (scripts/install-deps).

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
DEMO ?= demo/demo-1.5.bin

.PHONY: all deps build run test test-main test-asan format-check package test-package bench fuzz \
	screenshots format clean

all: build

deps:
	@scripts/install-deps

# The two test builds treat warnings as errors; any other build only shows them.
build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_GUI=ON -DVANTOR_WERROR=ON
	cmake --build build -j $(JOBS)

run: build
	@scripts/run-editor $(DEMO)

test: deps
	$(MAKE) --no-print-directory format-check
	scripts/check-core-includes
	scripts/check-translations
	$(MAKE) --no-print-directory test-main
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory test-package

test-main: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

# The core tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON -DVANTOR_GUI=OFF \
	  -DVANTOR_WERROR=ON
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The Debian package, build-package/vantor_VERSION_ARCH.deb: a Release build
# with Debian's hardening flags (less -g: the package is stripped), without the
# tests and with warnings not fatal.
PACKAGE_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get

package: deps
	cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DVANTOR_GUI=ON -DVANTOR_TESTS=OFF \
	  -DVANTOR_WERROR=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(PACKAGE_FLAGS) CPPFLAGS) $$($(PACKAGE_FLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(PACKAGE_FLAGS) LDFLAGS)"
	rm -f build-package/vantor_*.deb
	cmake --build build-package -j $(JOBS) --target package

# The package as a user receives it: contents, programs run from where it
# unpacks, manual pages, desktop entry, metainfo, lintian.
test-package: package
	packaging/check-package build-package

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVANTOR_BENCH=ON -DVANTOR_TESTS=OFF -DVANTOR_GUI=ON
	cmake --build build-bench -j $(JOBS)
	@scripts/run-benchmarks build-bench

fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_FUZZ=ON -DVANTOR_TESTS=OFF -DVANTOR_GUI=OFF
	cmake --build build-fuzz -j $(JOBS)
	@scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

screenshots: build
	@scripts/screenshots

FORMATTED = find src tools tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0

format:
	$(FORMATTED) | xargs -0 clang-format -i

# Fails on any file that `make format` would change.
format-check:
	$(FORMATTED) | xargs -0 clang-format --dry-run -Werror

clean:
	rm -rf build build-asan build-bench build-fuzz build-package
