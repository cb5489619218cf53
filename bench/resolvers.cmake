# The quality list of a large player-info answer, and a whole Meipai fetch over loopback.
add_executable(qelvo_bench_resolvers ${CMAKE_CURRENT_LIST_DIR}/resolvers/QualityListBench.cpp)
target_link_libraries(qelvo_bench_resolvers PRIVATE
  qelvo_resolvers qelvo_options benchmark::benchmark_main)
# The fetch needs the scripted test server, which exists only when the tests are built.
if(TARGET qelvo_testsupport)
  target_sources(qelvo_bench_resolvers PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/resolvers/MeipaiFetchBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resolvers/ChangbaFetchBench.cpp)
  find_package(CURL REQUIRED)
  target_link_libraries(qelvo_bench_resolvers PRIVATE qelvo_testsupport CURL::libcurl)
endif()
