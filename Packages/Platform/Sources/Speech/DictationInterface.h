#pragma once

// The boundary between the program and the dictation module (Dictation/), a library loaded at run time
// when dictation first starts, so that PocketSphinx and the numeric libraries it pulls in
// (BLAS, LAPACK, gfortran) are mapped only once someone dictates. Plain C: the module's one
// exported function returns a table of functions; nothing of PocketSphinx or Qt crosses.

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Raised whenever a field of the table changes; the program refuses any other number.
#define KESTOVAN_DICTATION_VERSION 1
// The exported function: const KestovanDictation* kestovanDictation(void).
#define KESTOVAN_DICTATION_ENTRY "kestovanDictation"

typedef struct KestovanDictationDecoder KestovanDictationDecoder;

typedef struct KestovanDictation {
    int version; // KESTOVAN_DICTATION_VERSION
    // Loads the model (acoustic model folder, language model and dictionary files; local
    // 8-bit paths) and starts an utterance; null when the model cannot be loaded.
    KestovanDictationDecoder* (*open)(const char* acousticModel, const char* languageModel, const char* dictionary);
    // Feeds 16-bit mono samples at 16 kHz; returns the best transcription so far (UTF-8, owned
    // by the decoder until its next call), or null.
    const char* (*process)(KestovanDictationDecoder* decoder, const short* samples, size_t count);
    // Ends the utterance; returns the final transcription as `process` does.
    const char* (*finish)(KestovanDictationDecoder* decoder);
    void (*close)(KestovanDictationDecoder* decoder);
} KestovanDictation;

typedef const KestovanDictation* (*KestovanDictationEntry)(void);

#ifdef __cplusplus
}
#endif
