# Start-up cost of the program against a bare widgets window of the same size and about as many
# controls; bench/startup_bench.sh runs both under Xvfb.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(qelvo_bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/startup_bare_window.cpp)
target_link_libraries(qelvo_bench_bare_window PRIVATE Qt6::Widgets qelvo_options)
