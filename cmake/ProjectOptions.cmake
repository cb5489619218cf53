# One target carries the language standard and the warning flags; every target links it.
add_library(qelvo_options INTERFACE)
target_compile_features(qelvo_options INTERFACE cxx_std_20)
target_compile_options(qelvo_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast)
if(QELVO_WERROR)
  target_compile_options(qelvo_options INTERFACE -Werror)
endif()
if(QELVO_SANITIZE)
  target_compile_options(qelvo_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(qelvo_options INTERFACE -fsanitize=address,undefined)
endif()
if(QELVO_FUZZ)
  # Coverage for libFuzzer in every library, not only in the harnesses: without it the fuzzers
  # see a few dozen edges and cannot steer into the code they are meant to test.
  target_compile_options(qelvo_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
