# Even followers copy their mover's world position; odd ones close a random part of the gap each frame.
extends Spatial

var target: Spatial
var copies := true

func _process(_delta):
	var goal := target.global_transform.origin
	if copies:
		global_transform.origin = goal
	else:
		global_transform.origin = global_transform.origin.linear_interpolate(goal, rand_range(0.02, 0.5))
