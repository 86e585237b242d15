include(model/Model.cmake)
include(model/config/Config.cmake)
