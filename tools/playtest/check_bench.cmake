# Runs the benchmark and checks that its last line is a JSON object with every figure, each a number that could
# have been measured at all: ratios and times above 0, counts of 0 or more; and that it holds no figure left
# unchecked. It says nothing of how fast anything is: a sanitized build is slow, and the machine may be busy.
execute_process(COMMAND ${PLAYTEST} bench OUTPUT_VARIABLE out RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "playtest bench failed (${result}):\n${out}")
endif()
string(STRIP "${out}" out)
string(REGEX REPLACE ".*\n" "" last "${out}")

set(ratios
    frame_vs_bare
    frame_vs_bare_1x
    logic_1000_vs_100
    tap_frame_vs_frame
    save_last_vs_first
    leave_1000_vs_100
    open_worst_frame_vs_plain
    gallery_500_vs_50
    gallery_worst_frame_vs_plain
    first_frame_vs_bare)
set(times
    frame_ms
    bare_frame_ms
    frame_1x_ms
    bare_frame_1x_ms
    logic_ms
    logic_10000_ms
    leave_ms
    leave_10000_ms
    tap_frame_ms
    save_half_ms
    save_first_ms
    save_last_ms
    save_completion_ms
    gallery_50_ms
    gallery_500_ms
    gallery_500_worst_frame_ms
    gallery_500_plain_frame_ms
    open_worst_frame_ms
    first_frame_ms
    bare_first_frame_ms
    bare_memory_mb
    memory_over_bare_mb
    seconds)
set(counts idle_allocations pan_allocations draw_calls triangles)
# The shipped picture that was opened, by its number.
set(names open_picture)

function(figure key out)
  string(JSON value ERROR_VARIABLE error GET "${last}" ${key})
  if(error OR NOT value MATCHES "^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$")
    message(FATAL_ERROR "The last line has no figure for ${key}: ${last}")
  endif()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

foreach(key ${ratios} ${times})
  figure(${key} value)
  if(NOT value GREATER 0)
    message(FATAL_ERROR "${key} is ${value}, where only more than 0 can be measured: ${last}")
  endif()
endforeach()
foreach(key ${counts} ${names})
  figure(${key} value)
  if(NOT value MATCHES "^[0-9]+(\\.0)?$")
    message(FATAL_ERROR "${key} is ${value}, where a count of 0 or more belongs: ${last}")
  endif()
endforeach()
# Drawing a picture takes at least a call and a triangle.
foreach(key draw_calls triangles)
  figure(${key} value)
  if(value LESS 1)
    message(FATAL_ERROR "${key} is ${value}, though a picture was drawn: ${last}")
  endif()
endforeach()
# Every figure that the benchmark prints is one of those above.
string(JSON keys LENGTH "${last}")
math(EXPR last_key "${keys} - 1")
set(checked ${ratios} ${times} ${counts} ${names})
foreach(index RANGE ${last_key})
  string(JSON key MEMBER "${last}" ${index})
  list(FIND checked ${key} found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${key} is not checked here: ${last}")
  endif()
endforeach()
message("${last}")
