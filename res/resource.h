// Resource and control ids. Shared by the .rc file, the program and its tests.
#pragma once

// Dialog templates
#define IDD_ABOUTBOX 100
#define IDD_TAVIRO_DIALOG 102
#define IDD_SETTING 136
#define IDD_MESSAGE 137
#define IDD_ABORT 140
#define IDD_SOUND 169

// Menu and its commands
#define IDR_BOARD_MENU 133
#define ID_MENU_SETTINGS 32771
#define ID_MENU_ABOUT 32772
#define ID_MENU_CLOSE 32773
#define ID_MENU_RESTART 32774

// Strings
#define IDS_ABOUTBOX 101
#define IDS_SOCKETS_INIT_FAILED 103
#define IDS_PARSE_INT 61712        // "请键入一个整数。"
#define IDS_PARSE_INT_RANGE 61714  // "“请填入一个在%1和%2之间的整数。”"

// Icons
#define IDR_MAINFRAME 128
#define IDI_BOOK 139
#define IDI_PAUSE 172
#define IDI_PLAY 173
#define IDI_SPEAKER 174
#define IDI_MICROPHONE 175
#define IDI_DISC 176

// Bitmaps (the digit strips' ids are in core/picture_table.h)
#define IDB_CREDITS_BACK 141
#define IDB_CHALKBOARD 147

// The About item of the board's system menu
#define IDM_ABOUTBOX 0x0010

// The message the board's notification icon sends it
#define WM_NOTIFYICON_CALLBACK (WM_USER + 100)

// Board window (template 102)
#define IDC_TITLE 1000
#define IDC_DAY_UNIT 1001
#define IDC_MOTTO 1002
#define IDC_BOARD_DAYS 1003
#define IDC_BOARD_HOURS 1004
#define IDC_BOARD_MINUTES 1005
#define IDC_BOARD_SECONDS 1006
#define IDC_HOUR_UNIT 1007
#define IDC_MINUTE_UNIT 1008
#define IDC_SECOND_UNIT 1009
#define IDC_MOTTO_HEADING 1028

// Settings dialog (template 136)
#define IDC_SET_TITLE 1007
#define IDC_SET_BOARD_COLOUR 1009
#define IDC_SET_TITLE_COLOUR 1010
#define IDC_SET_DISPLAY_COLOUR 1011
#define IDC_SET_MOTTO_COLOUR 1012
#define IDC_SET_AUTO_MOTTO 1013
#define IDC_SET_OWN_MOTTO 1014
#define IDC_SET_YEAR 1015
#define IDC_SET_MONTH 1016
#define IDC_SET_DAY 1017
#define IDC_SET_HOUR 1018
#define IDC_SET_MINUTE 1019
#define IDC_SET_SIGNATURE 1020
#define IDC_SET_SECOND 1021
#define IDC_SET_RUN_AT_STARTUP 1024
#define IDC_SET_MODE_FULL 1025
#define IDC_SET_MODE_COMPACT 1026
#define IDC_SET_MODE_MOTTO 1027
#define IDC_SET_TITLE_FONT 1029
#define IDC_SET_DISPLAY_FONT 1030
#define IDC_SET_MOTTO_HEADING 1031
#define IDC_SET_MOTTO_FONT 1032
#define IDC_SET_SOUND 1035

// Message dialog (template 137)
#define IDC_MSG_TEXT 1021
#define IDC_MSG_HEADING 1022

// Credits dialog (template 140)
#define IDC_CREDITS 1023

// Sound dialog (template 169)
#define IDC_SND_HOUR 1010
#define IDC_SND_MINUTE 1011
#define IDC_SND_SECOND 1012
#define IDC_SND_PLAY 1036
#define IDC_SND_SCHEDULE 1037
#define IDC_SND_RECORD_OWN 1038
#define IDC_SND_USE_FILE 1039
#define IDC_SND_RECORD 1040
#define IDC_SND_PAUSE 1041
#define IDC_SND_SAVE 1042
#define IDC_SND_FILE_SHOWN 1043
#define IDC_SND_ELAPSED 1044

// Credits control timer
#define ID_CREDITS_TIMER 150
