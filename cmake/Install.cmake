# The programs find their assets at ../share/zephrun, wherever the prefix is.
install(TARGETS zephrun zephrun-server DESTINATION bin)
install(DIRECTORY ${ZEPHRUN_ASSETS}/ DESTINATION share/zephrun)
install(FILES ${ZEPHRUN_ASSETS}/pictures/ui/app-icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME zephrun.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zephrun.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/zephrun)
install(FILES /usr/share/doc/fonts-league-spartan/copyright DESTINATION share/doc/zephrun RENAME font-licence OPTIONAL)
install(FILES /usr/share/doc/fluidr3mono-gm-soundfont/copyright DESTINATION share/doc/zephrun RENAME sound-font-licence OPTIONAL)
