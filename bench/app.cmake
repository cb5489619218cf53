# Start-up cost of the program against a bare widgets window holding the same controls and
# pictures; bench/startup_bench.sh runs both under Xvfb.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(qelvo_bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/startup_bare_window.cpp)
target_link_libraries(qelvo_bench_bare_window PRIVATE Qt6::Widgets qelvo_options)
# The program's own picture files, compiled in under the same paths.
set(bare_assets
  background.png home.png grid.png changba.png changba16.png changba32.png meipai.png
  kuaishou.png close.png close_hover.png close_pressed.png poster.jpg)
list(TRANSFORM bare_assets PREPEND ${PROJECT_SOURCE_DIR}/app/assets/)
qt_add_resources(qelvo_bench_bare_window qelvo_bench_bare_assets
  PREFIX /
  BASE ${PROJECT_SOURCE_DIR}/app
  FILES ${bare_assets})
