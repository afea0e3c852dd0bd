; Installer of Glossa, built by scripts/dist with makensis:
;   makensis -DVERSION=x.y.z -DSTAGE=DIR -DOUTFILE=FILE packaging/glossa.nsi
; STAGE holds the files to install and files.nsh, which scripts/dist writes
; from its one list of them: the macros GLOSSA_INSTALL_FILES (File lines)
; and GLOSSA_LIST_FILES (one FileWrite a file, for the list of installed
; files). Everything goes into one folder under Program Files, since the
; program opens its dictionaries, font and help file from its own folder. /S
; installs silently, and the uninstaller takes /S too.
;
; The installer never touches a file that is not its own: it installs into a
; folder that is empty or an earlier install of Glossa, else into a fresh
; "Glossa" folder inside the one chosen; it writes the list of the files it
; installed (UNINSTALL.LST), and the uninstaller removes exactly those. A
; running copy is closed before its files are replaced. Any write that
; fails ends the installer (in silent mode with exit code 2) before the
; shortcut and the Add/Remove entry are written.
;
; The window's caption, About and the help call the program "Orb Bilingual
; Dictionary": the Start-menu shortcut and the installed-programs list carry
; both names, so a search for either finds it.
;
; The installer is a 64-bit program like GLOSSA.EXE itself (a 32-bit one
; would not start under a Wine without its 32-bit part, such as Debian's
; wine64 alone, which the tests run on).
Target amd64-unicode

!ifndef VERSION | STAGE | OUTFILE
  !error "give -DVERSION=x.y.z -DSTAGE=DIR -DOUTFILE=FILE"
!endif
!include "${STAGE}/files.nsh"

!define PRODUCT "Glossa"
!define PUBLISHER "Glossa project"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Glossa"
!define UNINSTALLER "UNINSTALL.EXE"
!define TITLE "Orb Bilingual Dictionary"
!define SHORTCUT "$SMPROGRAMS\Glossa - ${TITLE}.lnk"
!define FILE_LIST "UNINSTALL.LST"

!include "LogicLib.nsh"
!include "WinMessages.nsh"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Glossa"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
; The program's own icon (makensis reads paths from this script's folder).
Icon "../res/art/glossa.ico"
UninstallIcon "../res/art/glossa.ico"
ShowInstDetails show
ShowUninstDetails show
; A file that cannot be written ends the install: it is never skipped.
AllowSkipFiles off

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) ${PUBLISHER}. Dictionaries: GNU GPL version 2."

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The 64-bit registry view, where 64-bit programs are listed (a 64-bit
; installer has it by default; saying so keeps it whatever the stub).
Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; Pops a name, pushes 1 when it is a bare file name (no folder, drive or
; parent in it), else 0.
Function un.IsBareName
  Exch $0
  Push $1
  Push $2
  Push $3
  StrCpy $2 1
  ${If} $0 == ""
  ${OrIf} $0 == "."
  ${OrIf} $0 == ".."
    StrCpy $2 0
  ${EndIf}
  StrCpy $1 0
  ${Do}
    StrCpy $3 $0 1 $1
    ${If} $3 == ""
      ${ExitDo}
    ${EndIf}
    ${If} $3 == "\"
    ${OrIf} $3 == "/"
    ${OrIf} $3 == ":"
      StrCpy $2 0
    ${EndIf}
    IntOp $1 $1 + 1
  ${Loop}
  StrCpy $0 $2
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; Ends the install with `message`: exit code 2, nothing more written.
!macro FailInstall message
  DetailPrint "${message}"
  IfSilent +2
    MessageBox MB_OK|MB_ICONSTOP "${message}"
  SetErrorLevel 2
  Abort "${message}"
!macroend

; $0: true when $INSTDIR is missing, empty, or an earlier install of Glossa.
Function IsOwnFolder
  StrCpy $0 1
  IfFileExists "$INSTDIR\${FILE_LIST}" done
  IfFileExists "$INSTDIR\GLOSSA.EXE" 0 +2
    IfFileExists "$INSTDIR\${UNINSTALLER}" done
  ClearErrors
  FindFirst $1 $2 "$INSTDIR\*.*"
  ${DoUntil} ${Errors}
    ${If} $2 != "."
    ${AndIf} $2 != ".."
      StrCpy $0 0
    ${EndIf}
    FindNext $1 $2
  ${Loop}
  FindClose $1
  done:
FunctionEnd

; Closes a running copy of the program (asking first, unless silent), so
; its files can be replaced; waits up to ten seconds for it to end.
Function CloseRunningCopy
  FindWindow $0 "GLOSSA"
  ${If} $0 == 0
    Return
  ${EndIf}
  IfSilent close
  MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "Glossa is running. It will be closed so that it can be updated." IDOK close
  !insertmacro FailInstall "Glossa is running; close it and install again."
  close:
  SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
  StrCpy $1 0
  ${DoWhile} $1 < 50
    FindWindow $0 "GLOSSA"
    ${If} $0 == 0
      Sleep 500  ; the process ends after its window
      Return
    ${EndIf}
    Sleep 200
    IntOp $1 $1 + 1
  ${Loop}
  !insertmacro FailInstall "Glossa is still running; close it and install again."
FunctionEnd

Section "Glossa"
  ; A folder that holds files of something else gets a Glossa folder of its
  ; own inside it; one that is not ours either is refused.
  Call IsOwnFolder
  ${If} $0 == 0
    StrCpy $INSTDIR "$INSTDIR\Glossa"
    Call IsOwnFolder
    ${If} $0 == 0
      !insertmacro FailInstall "$INSTDIR holds other files; choose an empty folder."
    ${EndIf}
  ${EndIf}
  Call CloseRunningCopy
  ClearErrors
  CreateDirectory "$INSTDIR"
  SetOutPath "$INSTDIR"
  ${If} ${Errors}
    !insertmacro FailInstall "Cannot create the folder $INSTDIR."
  ${EndIf}
  ClearErrors
  !insertmacro GLOSSA_INSTALL_FILES
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  FileOpen $9 "$INSTDIR\${FILE_LIST}" w
  !insertmacro GLOSSA_LIST_FILES
  FileClose $9
  ${If} ${Errors}
    !insertmacro FailInstall "Cannot write the files into $INSTDIR."
  ${EndIf}

  ; The shortcut's working folder is $OUTDIR, the install folder.
  CreateShortcut "${SHORTCUT}" "$INSTDIR\GLOSSA.EXE" "" "$INSTDIR\GLOSSA.EXE" 0 SW_SHOWNORMAL "" \
    "${TITLE}, English-Spanish"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} (${TITLE})"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\GLOSSA.EXE,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_KB}
SectionEnd

; Removes what the installer put there, by its list, and nothing else: a
; listed name with a path in it is not taken; without a list (or with one
; damaged) only the names this version installs go. The folder goes only
; when it is empty then. A running copy is closed first.
; The user's settings under HKCU\Software\Glossa (language, window
; placement, history) stay, as Windows programs leave theirs: the
; uninstaller runs as an administrator, whose HKCU may not be the user's,
; and a reinstall finds them again.
Section "Uninstall"
  FindWindow $0 "GLOSSA"
  ${If} $0 != 0
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
    Sleep 1000
  ${EndIf}
  ClearErrors
  FileOpen $9 "$INSTDIR\${FILE_LIST}" r
  ${IfNot} ${Errors}
    ${Do}
      ClearErrors
      FileRead $9 $1
      ${If} ${Errors}
        ${ExitDo}
      ${EndIf}
      ; The name without its line end, and only a bare name.
      ${Do}
        StrCpy $2 $1 1 -1
        ${If} $2 != "$\n"
        ${AndIf} $2 != "$\r"
          ${ExitDo}
        ${EndIf}
        StrCpy $1 $1 -1
      ${Loop}
      Push $1
      Call un.IsBareName
      Pop $3
      ${If} $3 == 1
        Delete "$INSTDIR\$1"
      ${EndIf}
    ${Loop}
    FileClose $9
  ${Else}
    !insertmacro GLOSSA_DELETE_FILES
  ${EndIf}
  Delete "$INSTDIR\${FILE_LIST}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
