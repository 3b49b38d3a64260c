#pragma once
#include "seatbox/AudioRecorder.h"
#include <QObject>
#include <memory>

class QAudioSource;
class QIODevice;

// Records from the default input device in its preferred format. Without an input device
// nothing is recorded and the recorder stays inactive.
class TQtAudioRecorder : public QObject, public TAudioRecorder
{
    Q_OBJECT
public:
    explicit TQtAudioRecorder(QObject* parent = nullptr);
    ~TQtAudioRecorder() override;

    void Start(TAudioStream* stream) override;
    void Stop() override;
    bool Active() const override { return fSource != nullptr; }

private:
    void TakeSamples();

    std::unique_ptr<QAudioSource> fSource;
    QIODevice* fInput = nullptr; // owned by the source
    TAudioStream* fStream = nullptr;
};
