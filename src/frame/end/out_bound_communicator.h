#pragma once

#include "engine/scene/object.h"
#include "frame/end/data_validator.h"
#include "services/api_helper.h"

namespace tolvan {

/// Uploads the result tree when the end page asks for it. There is no retry and no queue.
class OutBoundCommunicator : public Component {
public:
    DataValidator _dataValidator;
    /// The line that tells of a failed upload.
    Ref<Object> failureNotice;

protected:
    void onActivate() override;

private:
    void _UploadData() { start(UploadData()); }
    Task UploadData();
    void onAnswer(const ApiHelper::Answer& answer);
};

} // namespace tolvan
