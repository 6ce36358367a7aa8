/* The binary interface between the program and a plug-in library: plain C,
 * so a library may be written in any language that exports C functions.
 *
 * A library exports the five functions named below. The program creates an
 * object by its ProgID and calls its methods by name, with an array of
 * small variants as arguments. Each side owns its own memory: the
 * arguments point into the program's memory and are valid only during the
 * call; the library answers a by-reference argument, and the call's result,
 * through the host's answer function, which copies the value before it
 * returns. Nothing the library allocates ever crosses over, and nothing
 * needs to be freed by the other side.
 *
 * Texts are UTF-8 and are not NUL-ended: a text is its bytes and their
 * number. A picture is the bytes of a GIF file. */
#ifndef KELMAR_PLATFORM_PLUGIN_ABI_H
#define KELMAR_PLATFORM_PLUGIN_ABI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KELMAR_PLUGIN_ABI_VERSION 1u

/* The element kind of a variant. */
enum {
  KELMAR_VARIANT_EMPTY = 0, /* no value: an argument left out */
  KELMAR_VARIANT_INT16 = 1,
  KELMAR_VARIANT_INT32 = 2,
  KELMAR_VARIANT_BOOL = 3, /* int32: 0 false, anything else true */
  KELMAR_VARIANT_BYTE = 4,
  KELMAR_VARIANT_DOUBLE = 5,
  KELMAR_VARIANT_STRING = 6,
  KELMAR_VARIANT_PICTURE = 7 /* the bytes of a GIF file; none is no picture */
};

/* Flags of an argument. */
#define KELMAR_VARIANT_BY_REF 1u

typedef struct KelmarBytes {
  const void* data; /* may be NULL when size is 0 */
  uint32_t size;
} KelmarBytes;

/* One value, an array of values or a grid of values of one kind.
 *
 *   dims 0: one value. STRING and PICTURE hold it in `bytes`, the others in
 *           the member of their kind.
 *   dims 1: `count` values: INT32 in `ints`, BYTE in `bytes` (size = count),
 *           DOUBLE in `reals`, STRING in `texts`.
 *   dims 2: `count` rows of `columns` values, row after row, in `ints` or
 *           `texts`.
 */
typedef struct KelmarVariant {
  int32_t kind;
  uint32_t dims;
  uint32_t count;
  uint32_t columns;
  uint32_t flags; /* KELMAR_VARIANT_BY_REF on an argument the library may write */
  union {
    int16_t int16;
    int32_t int32;
    int32_t boolean;
    uint8_t byte;
    double real;
    KelmarBytes bytes;
    const int32_t* ints;
    const double* reals;
    const KelmarBytes* texts;
  } value;
} KelmarVariant;

/* The index that answers the call's result rather than an argument. */
#define KELMAR_ANSWER_RESULT (-1)

/* What the program hands to each call. answer() copies the value into the
 * argument `index` (which must be by reference) or into the result, and
 * returns 0; it returns non-zero and takes nothing when the index is not a
 * by-reference argument or the value is larger than the program takes. The
 * program checks kinds and shapes after the call. */
typedef struct KelmarHost {
  void* context;
  int32_t (*answer)(void* context, int32_t index, const KelmarVariant* value);
} KelmarHost;

/* The results of a call. */
#define KELMAR_CALL_DONE 0
#define KELMAR_CALL_NO_METHOD 1
#define KELMAR_CALL_FAILED 2

/* The functions a library exports, by these names. */
#define KELMAR_PLUGIN_VERSION_SYMBOL "kelmar_plugin_abi_version"
#define KELMAR_PLUGIN_PROGID_SYMBOL "kelmar_plugin_progid"
#define KELMAR_PLUGIN_CREATE_SYMBOL "kelmar_plugin_create"
#define KELMAR_PLUGIN_RELEASE_SYMBOL "kelmar_plugin_release"
#define KELMAR_PLUGIN_CALL_SYMBOL "kelmar_plugin_call"

/* KELMAR_PLUGIN_ABI_VERSION of the header the library was built with. */
typedef uint32_t (*KelmarPluginAbiVersionFn)(void);
/* The ProgIDs of the objects the library makes, index 0 upwards; NULL past
 * the last. The texts are NUL-ended and live as long as the library. */
typedef const char* (*KelmarPluginProgIdFn)(uint32_t index);
/* A new object, or NULL when the ProgID is not the library's. */
typedef void* (*KelmarPluginCreateFn)(const char* progId);
typedef void (*KelmarPluginReleaseFn)(void* object);
/* Calls the method `name` (NUL-ended) of the object. */
typedef int32_t (*KelmarPluginCallFn)(void* object, const char* name, const KelmarVariant* args,
                                      uint32_t argCount, const KelmarHost* host);

#ifdef __cplusplus
}
#endif

#endif /* KELMAR_PLATFORM_PLUGIN_ABI_H */
