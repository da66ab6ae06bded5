/* Windows of the host's window system: modal dialogs with controls, alerts,
 * keyboard focus. Everything here is [main-thread].
 *
 * A window is created hidden and centred on the primary screen. runModal
 * shows it over the host's main window and runs a loop that delivers the
 * user's input to the window's event function and dispatches the main-thread
 * queue, until endModal is called for it; then the window is hidden again.
 *
 * Input reaches the event function before the host's own handling of it:
 *   a key press            HDI_EVENT_KEY_DOWN (key, modifiers, control = focus)
 *   a character typed      HDI_EVENT_CHAR (codepoint, control = focused edit);
 *                          the editing keys come as control characters:
 *                          Backspace 8, Ctrl+V 22, Ctrl+X 24, Ctrl+Z 26,
 *                          Ctrl+Backspace 127
 * Returning 1 from the event function for these skips the host's handling
 * (no character is produced by the key, the edit does not apply it).
 * After the host's handling come the notifications:
 *   HDI_EVENT_CHANGED      the user changed an edit's text (not setControlText)
 *   HDI_EVENT_FOCUS_LOST   a control lost the keyboard focus
 *   HDI_EVENT_CLICKED      a left click on an enabled button or check box; a
 *                          check box has flipped its state before
 * Disabled controls take no clicks and no focus. */
#ifndef HDI_WINDOW_SUITE_H
#define HDI_WINDOW_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_WINDOW_SUITE "HDI Window Suite"
#define HDI_WINDOW_SUITE_VERSION 1

typedef struct HdiWindow_* HdiWindowHandle;
typedef struct HdiControl_* HdiControlHandle;

/* Control kinds. */
#define HDI_CONTROL_LABEL 1
#define HDI_CONTROL_CHECKBOX 2
#define HDI_CONTROL_EDIT 3 /* one line, with caret and selection */
#define HDI_CONTROL_BUTTON 4
#define HDI_CONTROL_IMAGE 5

/* Control style bits. */
#define HDI_STYLE_BOLD 0x1           /* text in the bold face */
#define HDI_STYLE_CENTERED 0x2       /* text centred horizontally */
#define HDI_STYLE_DEFAULT_BUTTON 0x4 /* drawn as the default button */
#define HDI_STYLE_CANCEL_BUTTON 0x8  /* drawn as an ordinary button; noted */
#define HDI_STYLE_DISABLED 0x10

/* Check box states. */
#define HDI_CHECK_OFF 0
#define HDI_CHECK_ON 1
#define HDI_CHECK_MIXED (-1)

/* Events. */
#define HDI_EVENT_KEY_DOWN 1
#define HDI_EVENT_CHAR 2
#define HDI_EVENT_CHANGED 3
#define HDI_EVENT_FOCUS_LOST 4
#define HDI_EVENT_CLICKED 5

/* Keys of HDI_EVENT_KEY_DOWN; letters and digits are their ASCII capitals. */
#define HDI_KEY_TAB 9
#define HDI_KEY_ENTER 13
#define HDI_KEY_ESCAPE 27
#define HDI_KEY_BACKSPACE 8
#define HDI_KEY_DELETE 127
#define HDI_KEY_INSERT 0x2d0
#define HDI_KEY_HOME 0x2d1
#define HDI_KEY_END 0x2d2
#define HDI_KEY_LEFT 0x2d3
#define HDI_KEY_RIGHT 0x2d4

/* Icons of alerts. */
#define HDI_ICON_WARNING 1

typedef struct HdiControlSpec {
  int32_t kind;
  int32_t x, y, width, height; /* client pixels, origin top left, y down */
  const char* text;            /* UTF-8; copied */
  int32_t style;               /* HDI_STYLE_ bits */
  int32_t state;               /* check boxes: HDI_CHECK_ */
} HdiControlSpec;

typedef struct HdiWindowEvent {
  int32_t type;             /* HDI_EVENT_ */
  HdiControlHandle control; /* see above; NULL when no control has the focus */
  int32_t key;              /* HDI_EVENT_KEY_DOWN: HDI_KEY_ */
  int32_t modifiers;        /* HDI_EVENT_KEY_DOWN: HDI_MODIFIER_ bits of the keyboard suite */
  uint32_t codepoint;       /* HDI_EVENT_CHAR: the character */
} HdiWindowEvent;

/* Answers 1 when it handled the event (see above). Called on the main thread,
 * inside runModal only. */
typedef HdiBool (*HdiWindowEventFn)(void* data, const HdiWindowEvent* event);

typedef struct HdiWindowSuite {
  /* A hidden window with a title bar (no close box) and a client area of
   * that size, centred on the primary screen. title is copied. eventData stays
   * the caller's: the host passes it to eventFn and never frees it, and the
   * caller keeps it valid until destroyWindow returns (or the plug-in's
   * windows are destroyed when it is unloaded). */
  HdiErr (*createWindow)(HdiPluginRef plugin, const char* title, int32_t clientWidth,
                         int32_t clientHeight, HdiWindowEventFn eventFn, void* eventData,
                         HdiWindowHandle* window);
  /* Destroys the window and its controls now; their handles become invalid.
   * A window in runModal ends its loop first. */
  HdiErr (*destroyWindow)(HdiWindowHandle window);
  /* Adds a control; controls are kept in the order of adding. */
  HdiErr (*addControl)(HdiWindowHandle window, const HdiControlSpec* spec,
                       HdiControlHandle* control);
  HdiErr (*setControlFrame)(HdiControlHandle control, int32_t x, int32_t y, int32_t width,
                            int32_t height);
  /* Replaces the text; sends no HDI_EVENT_CHANGED. */
  HdiErr (*setControlText)(HdiControlHandle control, const char* text);
  /* *text is host-owned, valid until the control's text changes. */
  HdiErr (*getControlText)(HdiControlHandle control, const char** text);
  HdiErr (*setControlStyle)(HdiControlHandle control, int32_t style);
  HdiErr (*setControlState)(HdiControlHandle control, int32_t state);
  HdiErr (*getControlState)(HdiControlHandle control, int32_t* state);
  /* An image control's picture: rows of 8-bit RGB triples; copied. */
  HdiErr (*setControlImage)(HdiControlHandle control, const uint8_t* rgb, int32_t width,
                            int32_t height, int32_t rowBytes);
  /* Keyboard focus to the control (an enabled one), or to the host's main
   * window. The control that loses the focus gets HDI_EVENT_FOCUS_LOST. */
  HdiErr (*setFocus)(HdiControlHandle control);
  HdiErr (*focusMainWindow)(void);
  /* Selects the whole text of an edit. */
  HdiErr (*selectAllText)(HdiControlHandle control);
  /* Shows the window modally; returns when endModal was called for it. */
  HdiErr (*runModal)(HdiWindowHandle window);
  /* Ends the window's modal loop once the running event function returns. */
  HdiErr (*endModal)(HdiWindowHandle window);
  /* A modal alert: the title, the icon, the text and one button "OK"; returns
   * when the user has dismissed it. Texts are copied. */
  HdiErr (*alert)(HdiPluginRef plugin, const char* title, const char* text, int32_t icon);
} HdiWindowSuite;

#ifdef __cplusplus
}
#endif

#endif
