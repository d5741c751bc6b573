# The two set-up commands: `make play` and `make test`. Both install what is
# missing (scripts/bootstrap), configure, build and then play or test.
SANITIZE ?= 0
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
CMAKE_FLAGS += -DLASTWALL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
else
BUILD_DIR ?= build
endif

PREFIX ?= /usr/local

.PHONY: play test build bootstrap configure bench install clean web web-serve

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Only the program and its content: the test programs are most of the build.
play: configure
	@echo "play: building the program and its content in $(BUILD_DIR)/"
	@scripts/build $(BUILD_DIR) $(JOBS) lastwall
	@scripts/play $(BUILD_DIR)

# The program, its content, menu entry, icon and manual page under PREFIX;
# the program stripped (the one in the build folder keeps its line tables).
install: configure
	@scripts/build $(BUILD_DIR) $(JOBS) lastwall
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX) --strip > /dev/null
	@echo "install: lastwall is in $(PREFIX)/bin"

# The web host: build/web holds the page, its WebAssembly module and the
# content; web-serve serves it (WEB_HOST=0.0.0.0 for a phone on the same
# network; WEB_PORT=0 takes a free port).
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8000

web: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target web
	@echo "web: the page is in $(BUILD_DIR)/web/ (make web-serve serves it)"

web-serve: web
	@node host/web/serve.mjs --root $(BUILD_DIR)/web --host $(WEB_HOST) --port $(WEB_PORT)

# The endless soak plays a short length here; its full hour is run by hand.
SOAK_MINUTES ?= 5

bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benches
	@for b in $(BUILD_DIR)/bench/*_bench; do \
		case $$b in \
			*/endless_soak_bench) $$b --minutes $(SOAK_MINUTES) ;; \
			*) $$b ;; \
		esac; \
	done

clean:
	@rm -rf build build-sanitize
