# Peak memory of a whole large fetch against its size (needs the scripted test server).
if(TARGET qelvo_testsupport)
  add_executable(qelvo_bench_memory ${CMAKE_CURRENT_LIST_DIR}/net/MemoryBoundsBench.cpp)
  target_link_libraries(qelvo_bench_memory PRIVATE
    qelvo_resolvers qelvo_net qelvo_testsupport qelvo_options benchmark::benchmark)
endif()
