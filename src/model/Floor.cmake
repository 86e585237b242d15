include(model/Model.cmake)
