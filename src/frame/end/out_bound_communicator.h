#pragma once

#include "engine/scene/object.h"
#include "frame/end/data_validator.h"
#include "services/api_helper.h"

namespace tolvan {

/// Uploads the result tree when the end page asks for it. There is no retry and no queue.
class OutBoundCommunicator : public Component {
public:
    struct Parts {
        /// Leaves out what the game's rules say the server must not be sent.
        DataValidator _dataValidator;
        /// The line that tells of a failed upload.
        Object& failureNotice;
    };

    explicit OutBoundCommunicator(const Parts& parts)
        : _dataValidator(parts._dataValidator), failureNotice_(parts.failureNotice) {}

protected:
    void onActivate() override;

private:
    void _UploadData() { start(UploadData()); }
    Task UploadData();
    void onAnswer(const ApiHelper::Answer& answer);

    DataValidator _dataValidator;
    Ref<Object> failureNotice_;
};

} // namespace tolvan
