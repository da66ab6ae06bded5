/* The resource table that a plug-in library carries in its file, so that the
 * host can read the property list before it loads any code.
 *
 * The table is the whole content of the ELF section HDI_RESOURCE_SECTION.
 * All integers are little-endian:
 *
 *   header:  8 bytes magic HDI_RESOURCE_MAGIC, uint32 entry count
 *   entries: count x { char type[4]; uint32 id; uint32 language;
 *                      uint32 offset; uint32 size; }
 *   data:    the bytes; offset counts from the start of the table
 *
 * type holds four characters in reading order ("PIPL"). */
#ifndef HDI_RESOURCES_H
#define HDI_RESOURCES_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_RESOURCE_SECTION "hdi_resources"
#define HDI_RESOURCE_MAGIC "HDIRES01"
#define HDI_RESOURCE_HEADER_SIZE 12
#define HDI_RESOURCE_ENTRY_SIZE 20

#define HDI_RESOURCE_TYPE_PIPL "PIPL"
#define HDI_RESOURCE_ID_PIPL 16000
#define HDI_RESOURCE_TYPE_VERSION "VERS"
#define HDI_RESOURCE_ID_VERSION 1
#define HDI_LANGUAGE_EN_US 1033

#ifdef __cplusplus
}
#endif

#endif
