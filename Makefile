# The two set-up commands: `make play` and `make test`. Both install what is
# missing (scripts/bootstrap), configure, build and then play or test.
SANITIZE ?= 0
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
CMAKE_FLAGS += -DLASTWALL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
export LSAN_OPTIONS := suppressions=$(CURDIR)/scripts/lsan.supp
export UBSAN_OPTIONS := print_stacktrace=1
else
BUILD_DIR ?= build
endif

.PHONY: play test build bootstrap configure bench clean

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

play: build
	@scripts/play $(BUILD_DIR)

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do $$b; done

clean:
	@rm -rf build build-sanitize
