REM 線長寸法線Ｂ (r803) : 選択した線分の長さ寸法を、寸法値の位置を指定して描きます
@echo off
REM #jww
REM #cd
REM #h1
REM #g1
REM #hc 寸法を記入する線分を範囲選択して下さい
REM #2 寸法線の位置（高さ）を指示して下さい
REM #3 寸法値の位置を指示して下さい
REM #e
REM 64ビットの Windows では r803.exe、32ビットの Windows では r803_x86.exe を使います。
if "%PROCESSOR_ARCHITECTURE%%PROCESSOR_ARCHITEW6432%"=="x86" (
  start /w "" "%~dp0r803_x86.exe"
) else (
  start /w "" "%~dp0r803.exe"
)
