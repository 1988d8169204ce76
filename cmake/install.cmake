# The program looks for its packs beside itself, so both go into one folder and bin/ gets a link.
set(game_folder lib/drov)
install(TARGETS drov DESTINATION ${game_folder})
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/AssetBundles DESTINATION ${game_folder})

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/link)
file(CREATE_LINK ../${game_folder}/drov ${PROJECT_BINARY_DIR}/link/drov SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/link/drov DESTINATION bin)
