# Runs SCRIPT through PILOT three times: a seed must repeat its run exactly, and another seed must not.
function(play seed printed)
    execute_process(COMMAND ${PILOT} --seed ${seed} ${SCRIPT} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    set(${printed} "${output}" PARENT_SCOPE)
endfunction()

play(1 first)
play(1 again)
play(2 other)
if(NOT first STREQUAL again)
    message(FATAL_ERROR "One seed gave two runs:\n${first}\n${again}")
elseif(first STREQUAL other)
    message(FATAL_ERROR "Two seeds gave one run:\n${first}")
endif()
