# The two commands a newcomer needs: `make run` and `make test`.
# Both install what is missing first (scripts/install-deps).

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
DEMO ?= demo/demo-1.5.bin

.PHONY: all deps build run test test-main test-asan bench fuzz screenshots format clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_GUI=ON
	cmake --build build -j $(JOBS)

run: build
	@scripts/run-editor $(DEMO)

test: deps
	$(MAKE) --no-print-directory test-main
	$(MAKE) --no-print-directory test-asan

test-main: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

# The core tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON -DVANTOR_GUI=OFF
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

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

format:
	find src tools tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

clean:
	rm -rf build build-asan build-bench build-fuzz
