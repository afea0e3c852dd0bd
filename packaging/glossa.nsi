; Installer of Glossa, built by scripts/dist with makensis:
;   makensis -DVERSION=x.y.z -DSTAGE=DIR -DOUTFILE=FILE packaging/glossa.nsi
; STAGE holds the files to install and files.nsh, which scripts/dist writes
; from its one list of them: the macros GLOSSA_INSTALL_FILES (File lines)
; and GLOSSA_DELETE_FILES (Delete lines). Everything goes into one folder
; under Program Files, since the program opens its dictionaries, font and
; help file beside its own EXE. /S installs silently, and the uninstaller
; takes /S too.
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

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Glossa"
  SetOutPath "$INSTDIR"
  !insertmacro GLOSSA_INSTALL_FILES
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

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

; Removes what the installer put there and nothing else: the folder goes
; only when it is empty then. The user's settings under HKCU\Software\Glossa
; (language, window placement, history) stay, as Windows programs leave
; theirs: the uninstaller runs as an administrator, whose HKCU may not be
; the user's, and a reinstall finds them again.
Section "Uninstall"
  !insertmacro GLOSSA_DELETE_FILES
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
