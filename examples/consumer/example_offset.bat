REM example_offset: moves the picked entities by (100, 50) and adds a note
@echo off
REM #jww
REM #cd
REM #h1
REM #g1
REM #hc Select the entities to move
REM #1 Indicate where the note goes
REM #e
start /w "" "%~dp0example_offset.exe"
