# The room host: one match program's window in a process of its own, worked by line commands on
# its standard input (the protocol is in roomhost/RoomHost.h). The tournament-day test starts one
# per room, since the match program's globals allow one match window per process.
add_executable(varnek_room
    ${CMAKE_CURRENT_LIST_DIR}/roomhost/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/roomhost/RoomHost.cpp
    ${CMAKE_CURRENT_LIST_DIR}/roomhost/RoomHost.h)
target_link_libraries(varnek_room PRIVATE matchsupport)
add_dependencies(varnek_room assets)
# The test that starts it is defined after the fragments are read.
cmake_language(DEFER CALL add_dependencies tst_TournamentDay varnek_room)
