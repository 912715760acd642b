# The game finds its data at ../share/frightmark from its own place, so an installed copy can be moved.
install(TARGETS frightmark frightmark-rooms DESTINATION bin)
install(DIRECTORY assets content DESTINATION share/frightmark)
install(FILES packaging/frightmark.desktop DESTINATION share/applications)
install(FILES assets/pictures/illustrations/app_icon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME frightmark.png)
install(FILES docs/licences.md DESTINATION share/doc/frightmark)
