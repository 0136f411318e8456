# Prints the team's name and address from cmake/Identity.cmake, one a line, for the tools that sign
# as the team. Usage: cmake -P tools/identity.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/Identity.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${TREMOLANDA_PUBLISHER}")
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${TREMOLANDA_TEAM_EMAIL}")
