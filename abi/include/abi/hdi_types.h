/* Common types of the host/plug-in interface: plain C, fixed-width integers,
 * UTF-8 texts, opaque handles. Every function of every suite returns an HdiErr
 * (HDI_ERR_NONE on success). */
#ifndef HDI_TYPES_H
#define HDI_TYPES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t HdiErr;
typedef uint8_t HdiBool;

#define HDI_ERR_NONE 0
/* Four-character codes, as the host has always reported them. */
#define HDI_ERR_BAD_PARAMETER 0x5041524d   /* 'PARM' */
#define HDI_ERR_SUITE_NOT_FOUND 0x53214664 /* 'S!Fd' */
#define HDI_ERR_NOT_FOUND 0x214e4644       /* '!NFD' */
#define HDI_ERR_NO_DOCUMENT 0x21444f43     /* '!DOC' */
#define HDI_ERR_WRONG_ART 0x21415254       /* '!ART' */
#define HDI_ERR_REFUSED 0x21524546         /* '!REF' */
#define HDI_ERR_NO_MEMORY 0x214d454d       /* '!MEM' */
#define HDI_ERR_WRONG_THREAD 0x21544852    /* '!THR' */

/* The host's reference to one loaded plug-in. Valid from the plug-in's first
 * message until it is unloaded. */
typedef struct HdiPlugin_* HdiPluginRef;

/* Handles of host objects. An art handle stays valid while its art is in the
 * document; menu and notifier handles while their entry exists. */
typedef struct HdiArt_* HdiArtHandle;
typedef struct HdiDocument_* HdiDocumentHandle;
typedef struct HdiMenuItem_* HdiMenuItemHandle;
typedef struct HdiMenuGroup_* HdiMenuGroupHandle;
typedef struct HdiNotifier_* HdiNotifierHandle;

/* A point in the host's document coordinates: y grows upward. */
typedef struct HdiPoint {
  double x;
  double y;
} HdiPoint;

/* x' = a*x + c*y + tx, y' = b*x + d*y + ty, in document coordinates. */
typedef struct HdiMatrix {
  double a, b, c, d, tx, ty;
} HdiMatrix;

#ifdef __cplusplus
}
#endif

#endif
