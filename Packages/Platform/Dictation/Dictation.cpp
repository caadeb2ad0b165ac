// The dictation module: live transcription through PocketSphinx. Only the program's speech
// recognizer loads it, when dictation first starts.

#include "Speech/DictationInterface.h"

#include <pocketsphinx.h>

struct KestovanDictationDecoder {
    cmd_ln_t* config = nullptr;
    ps_decoder_t* decoder = nullptr;

    // Copes with either pointer being null, so openDecoder can delete a half-built object when the
    // config or the decoder fails.
    ~KestovanDictationDecoder()
    {
        if (decoder)
            ps_free(decoder);
        if (config)
            cmd_ln_free_r(config);
    }
};

namespace {

KestovanDictationDecoder* openDecoder(const char* acousticModel, const char* languageModel, const char* dictionary)
{
    auto* opened = new KestovanDictationDecoder;
    // Options are name and value pairs closed by the null pointer; TRUE makes an unknown option an
    // error.
    opened->config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", acousticModel, "-lm", languageModel, "-dict", dictionary,
                                 "-logfn", "/dev/null", nullptr);
    opened->decoder = opened->config ? ps_init(opened->config) : nullptr;
    // The utterance starts here, so processSamples can follow at once.
    if (!opened->decoder || ps_start_utt(opened->decoder) < 0) {
        delete opened;
        return nullptr;
    }
    return opened;
}

const char* hypothesis(KestovanDictationDecoder* opened)
{
    int32 score = 0;
    // The text belongs to the decoder: copy it before the next call. Null means no hypothesis yet.
    return ps_get_hyp(opened->decoder, &score);
}

const char* processSamples(KestovanDictationDecoder* opened, const short* samples, size_t count)
{
    // The two FALSE flags ask for the search to run now and say that more samples may follow.
    ps_process_raw(opened->decoder, reinterpret_cast<const int16*>(samples), count, FALSE, FALSE);
    return hypothesis(opened);
}

const char* finishUtterance(KestovanDictationDecoder* opened)
{
    // Ending the utterance completes the search, so the final text can differ from the last
    // partial one.
    ps_end_utt(opened->decoder);
    return hypothesis(opened);
}

void closeDecoder(KestovanDictationDecoder* opened)
{
    delete opened;
}

const KestovanDictation table {
    KESTOVAN_DICTATION_VERSION, openDecoder, processSamples, finishUtterance, closeDecoder,
};

}

extern "C" __attribute__((visibility("default"))) const KestovanDictation* kestovanDictation(void)
{
    return &table;
}
